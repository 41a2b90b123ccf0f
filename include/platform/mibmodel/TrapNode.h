#pragma once

#include <platform/mibmodel/AlarmResponse.h>
#include <platform/mibmodel/ItemData.h>
#include <platform/mibmodel/MibEnum.h>
#include <platform/mibmodel/MibText.h>

/// The definition of a trap, with what to do when it arrives.
class CTrapNode final : public CItemData {
public:
    /// The text of its tree item: "3 - linkDown".
    QString Format() const;

    /// The key under which trap maps hold a definition: the enterprise's OID, a dot and the specific number.
    static QString MakeKey(const QString& enterpriseOid, quint32 specific);
    QString Key() const { return MakeKey(m_enterpriseOid, m_specific); }

    /// A record that does not load leaves the object as it was.
    bool Load(zuStream& stream);
    void Save(zuStream& stream) const;

    QString m_name;
    quint32 m_specific = 0;
    QString m_enterpriseOid;
    QString m_enterpriseName;
    CMibText m_description;
    QString m_reference;
    CMibEnumArray m_variables;
    CAlarmResponse m_alarmResponse;
};
