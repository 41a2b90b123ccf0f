#pragma once

#include "model/forms/ControlKind.h"
#include "model/forms/ControlWindow.h"
#include "model/forms/RangeList.h"
#include "model/forms/zuRectTracker.h"

#include <platform/mibmodel/MibNode.h>

#include <QStringList>

class AsnAny;

/// One control of a form: what it is, where it is, and what it shows.
///
/// A running form works on copies of its own. Its requests are bound to those copies and give them their values
/// directly; the form repaints itself after each reply.
class CCtrlRectTracker : public zuCRectTracker {
public:
    CCtrlRectTracker() = default;
    CCtrlRectTracker(ControlKind kind, const QRect& rect, const QString& caption, quint16 options = 0);

    /// A control as the designer places it, with its kind's size, caption and options.
    static CCtrlRectTracker WithDefaults(ControlKind kind, const QPoint& topLeft);

    bool Has(quint16 option) const { return (m_options & option) != 0; }
    void SetOption(quint16 option, bool on);

    /// A passive control is hit by the mouse only where no other is.
    bool IsPassive() const;

    /// Only these kinds store their value list.
    bool HasRanges() const;

    bool IsChoice() const { return m_kind == ControlKind::List || m_kind == ControlKind::Combo; }

    /// A list or combo that is bound to a table's entry chooses the row that the table's other controls show.
    bool IsRowSelector() const { return IsChoice() && m_mibNode.m_type == MibType::TableEntry; }

    QSize SmallestDialSize() const;
    void SetMinTrackSize(int textHeight);

    /// Makes the control show that object.
    void SetMibNode(const CMibNode& node);

    /// Starts the value list of an enumerated bitmap: the label entry, then the default entry.
    void AddDefaultRange(const QString& bitmapFile);

    /// False for a wrong magic or a damaged record.
    [[nodiscard]] bool Load(zuStream& stream);
    void Save(zuStream& stream) const;
    void Serialize(CArchive& archive);

    /// The fields of both stored forms, for a FieldExchange of the record's version.
    template <typename Exchange, typename Control>
    static void ExchangeFields(Exchange& io, Control& control);

    /// The archive form that travels through the clipboard, which includes the tracker's settings.
    void SerializeForClipboard(CArchive& archive);

    // The values of a running form.

    void SetValue(double value);

    /// These two show the label of an enumerated value.
    void SetValue(const QString& text);
    void SetValue(const AsnAny& value);

    /// For the result of an expression.
    void SetNumericValue(double value);

    ControlKind m_kind = ControlKind::None;
    QString m_caption;     ///< Label, initial text or bitmap file, by kind.
    QStringList m_strings; ///< The look of a text or drawing; the index assignments of an expression.
    quint16 m_options = 0;
    int m_tableColumn = -1; ///< 0 for a column of a table request.
    bool m_isExpression = false;
    QString m_valueName; ///< The full label of a MIB object, or the path of an expression.
    CRangeList m_ranges; ///< The first entry of an enumerated bitmap is no value: see BitmapLabel.

    // Set while the form runs.

    CMibNode m_mibNode;
    QString m_expressionText; ///< The postfix form, with the index values filled in.
    bool m_evaluated = true;  ///< Cleared by a failed evaluation, so that it is reported once.
    QString m_valueText;
    bool m_valueMissing = false;     ///< The value text stands for something that the device does not have.
    ControlWindow* m_live = nullptr; ///< Belongs to the canvas; null for the kinds that are only drawn.

private:
    template <typename Exchange, typename Control>
    static void ExchangeHead(Exchange& io, Control& control);
    static quint16 ExchangeVersion(CArchive& archive);
    void ReadEmbeddedObject(zuStream& stream);
    void ReadEmbeddedObject(CArchive& archive);
    void ConvertEmbeddedObject();
    void ShowWithoutWindow(const CRange* range);
};
