#include "model/forms/CtrlRectTracker.h"

#include <platform/archive/FieldExchange.h>

namespace {

constexpr quint16 ControlMagic = 0xFC0C;
constexpr quint16 NoColumn = 0xFFFF;

/// What each version of the record added.
enum RecordVersion : quint16 { EmbeddedObject = 0, ValueName = 1, Ranges = 2, ExpressionFlag = 4, Current = 4 };

/// The tracker style of a selected control: a hatched border with handles outside.
constexpr quint32 SelectedStyle = 0x14;

} // namespace

template <typename Exchange, typename Control>
void CCtrlRectTracker::ExchangeHead(Exchange& io, Control& control)
{
    const QRect& rect = control.m_rect;
    quint16 left = rect.x(), top = rect.y(), right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    auto kind = static_cast<quint16>(control.m_kind);
    auto column = static_cast<quint16>(control.m_tableColumn);
    io(left, top, right, bottom, kind, column, control.m_options, control.m_caption);
    if constexpr (Exchange::Reading) {
        control.m_rect = QRect(left, top, right - left, bottom - top).normalized();
        control.m_kind = static_cast<ControlKind>(kind);
        control.m_tableColumn = column == NoColumn ? -1 : column;
    }
}

template <typename Exchange, typename Control>
void CCtrlRectTracker::ExchangeFields(Exchange& io, Control& control)
{
    ExchangeHead(io, control);
    io.TextList(control.m_strings);
    if constexpr (Exchange::Reading) {
        if (io.Version() == EmbeddedObject) {
            control.ReadEmbeddedObject(io.Target());
            control.ConvertEmbeddedObject();
            return;
        }
    }
    io(control.m_valueName);
    if (io.Version() >= ExpressionFlag)
        io.template As<qint32>(control.m_isExpression);
    if (io.Version() >= Ranges && control.HasRanges())
        io.Nested(control.m_ranges);
}

bool CCtrlRectTracker::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != ControlMagic)
        return false;
    stream.Read<quint16>(); // reserved
    const std::optional<int> version = ReadKnownVersion(stream, Current);
    if (!version)
        return false;
    ReadFields(stream, *this, *version);
    return stream.Good();
}

void CCtrlRectTracker::Save(zuStream& stream) const
{
    stream << ControlMagic << quint16{0} << quint16{Current};
    WriteFields(stream, *this, Current);
}

void CCtrlRectTracker::ConvertEmbeddedObject()
{
    if (m_tableColumn == 0 && m_mibNode.m_type != MibType::TableEntry)
        m_mibNode.m_tableColumn = true;
    m_valueName = m_mibNode.m_tableColumn ? m_mibNode.m_label + "[i]" : m_mibNode.m_label;

    const bool isBitmap = m_kind == ControlKind::Picture;
    if (isBitmap)
        m_kind = ControlKind::EnumBitmap;
    if (!HasRanges() || m_mibNode.m_enums.empty())
        return;

    // The strings were the default bitmap and then one for each value.
    const QStringList bitmaps = isBitmap ? m_strings : QStringList();
    if (isBitmap)
        AddDefaultRange(bitmaps.value(0));
    int next = 1;
    for (const CMibEnum& value : m_mibNode.m_enums) {
        m_ranges.emplace_back(CRange::Kind::Value, QString::number(value.m_value), value.m_label,
                              bitmaps.value(next++, bitmaps.value(0)));
    }
}

void CCtrlRectTracker::Serialize(CArchive& archive)
{
    // The archive form has no magic, only the version.
    ExchangeInArchive(archive, *this, ExchangeVersion(archive));
}

void CCtrlRectTracker::SerializeForClipboard(CArchive& archive)
{
    const quint16 version = ExchangeVersion(archive);
    ExchangeInArchive(archive, *this, version, [](auto& io, auto& control) { ExchangeHead(io, control); });
    quint32 style = m_selected ? SelectedStyle : 0;
    quint32 reserved = 0;
    archive.Exchange(m_sizeMin.rwidth(), m_sizeMin.rheight(), m_handleSize, style, reserved);
    m_handleSize = std::clamp(m_handleSize, 1, GridStep);
    m_selected = (style & SelectedStyle) != 0;

    ExchangeInArchive(archive, *this, version, [](auto& io, auto& control) { io.TextList(control.m_strings); });
    if (version == EmbeddedObject) {
        ReadEmbeddedObject(archive);
        m_valueName = m_mibNode.m_label;
    } else {
        archive.Exchange(m_valueName);
        archive.ExchangeAs<quint32>(m_isExpression);
    }
    if (HasRanges())
        m_ranges.Serialize(archive);
}

quint16 CCtrlRectTracker::ExchangeVersion(CArchive& archive)
{
    quint16 version = Current;
    archive.Exchange(version);
    // A later version has a layout that is not known here.
    if (version > Current)
        throw CArchiveException(CArchiveException::Cause::BadSchema);
    return version;
}

/// In a stream, a MIB object is its own record; in an archive, the size of that record and then the record.
void CCtrlRectTracker::ReadEmbeddedObject(zuStream& stream)
{
    if (!m_mibNode.Load(stream))
        stream.SetFailed();
}

void CCtrlRectTracker::ReadEmbeddedObject(CArchive& archive)
{
    zuStream2 record(archive.ReadBytes(archive.ReadCount()));
    if (!m_mibNode.Load(record))
        throw CArchiveException(CArchiveException::Cause::BadSchema);
}
