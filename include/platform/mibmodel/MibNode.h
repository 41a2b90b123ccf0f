#pragma once

#include <platform/mibmodel/ItemData.h>
#include <platform/mibmodel/MibEnum.h>
#include <platform/mibmodel/MibText.h>
#include <platform/mibmodel/MibTypes.h>

#include <optional>

/// A MIB object, in a compiled MIB, a walk result or a request.
class CMibNode final : public CItemData {
public:
    CMibNode() = default;

    /// The defaults make a placeholder, which only has a place in the OID tree.
    CMibNode(QString label, quint32 subId, MibType type = MibType::ObjectIdentifier,
             MibAccess access = MibAccess::NotAccessible);

    void Clear() { *this = {}; }

    /// The text of its tree item: "10 - ifInOctets[i]". A chain of placeholders, and an object without a label, shows
    /// its OID text, if it has one, in place of the sub-identifier.
    QString Format() const;

    /// The name by which charts, forms and expressions refer to it: "sysUpTime", "ifInOctets[3]", "ifInOctets[i]".
    QString GetFullLabel() const;

    /// The OID to ask an agent for: with the row's instance, or with ".0" for a scalar. A table, an entry and a column
    /// whose row is still open give the OID text alone.
    QString GetFullOid() const;

    /// Whether it is a column whose row is left open: its instance is empty or the name of a variable.
    bool IsVarIndex() const;

    /// The name of that variable, "i" unless the instance gives another; empty unless IsVarIndex().
    QString GetVarIndex() const;

    /// Orders by OID text, then by instance, number by number. Negative, zero or positive.
    int CompareOid(const CMibNode& other) const;

    /// The label of the enumerated value that a text gives in decimal; empty when there is none.
    QString GetValueLabel(const QString& value) const;

    /// The same, but a value without a label comes back as it is.
    QString ValueToLabel(const QString& value) const;

    std::optional<qint32> LabelToValue(const QString& label) const;

    bool HasHexadecimalDisplay() const { return ::HasHexadecimalDisplay(m_type, m_convention); }

    /// A record that does not load leaves the object as it was.
    bool Load(zuStream& stream);
    void Save(zuStream& stream) const;

    QString m_label;
    quint32 m_subId = 0;
    MibType m_type = MibType::ObjectIdentifier;
    MibAccess m_access = MibAccess::NotAccessible;
    QString m_oid;        ///< Dotted, without the instance. Empty in a compiled MIB, where its place tells it.
    QString m_instance;   ///< The table row ID, or the name of an index variable.
    QString m_convention; ///< The name of its textual convention.
    CMibText m_description;
    CMibEnumArray m_enums;
    bool m_tableColumn = false;
    bool m_absolute = true; ///< Its value is shown as it is, not as a rate.
    bool m_scalar = true;   ///< Cleared for a walked value, whose OID already ends in its instance.
};

class CMibNodeArray : public std::vector<CMibNode> {
public:
    using vector::vector;

    /// The object that a binding of this name answers: the one with that full OID, else the first whose OID text is
    /// the name or leads up to it. Null when there is none.
    const CMibNode* FindNodeByOid(const QString& oid) const;
};

using CMibNodeList = CMibNodeArray;
