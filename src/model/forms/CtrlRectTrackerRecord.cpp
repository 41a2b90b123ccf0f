#include "model/forms/CtrlRectTracker.h"

namespace {

constexpr quint16 ControlMagic = 0xFC0C;
constexpr quint16 NoColumn = 0xFFFF;

/// What each version of the record added.
enum RecordVersion : quint16 { EmbeddedObject = 0, ValueName = 1, Ranges = 2, ExpressionFlag = 4, Current = 4 };

/// The tracker style of a selected control: a hatched border with handles outside.
constexpr quint32 SelectedStyle = 0x14;

} // namespace

template <typename Source>
void CCtrlRectTracker::ReadHead(Source& source)
{
    quint16 left = 0, top = 0, right = 0, bottom = 0, kind = 0, column = 0;
    source >> left >> top >> right >> bottom >> kind >> column >> m_options >> m_caption;
    m_rect = QRect(left, top, right - left, bottom - top).normalized();
    m_kind = static_cast<ControlKind>(kind);
    m_tableColumn = column == NoColumn ? -1 : column;
}

template <typename Sink>
void CCtrlRectTracker::WriteHead(Sink& sink) const
{
    for (const int field : {m_rect.x(), m_rect.y(), m_rect.x() + m_rect.width(), m_rect.y() + m_rect.height(),
                            static_cast<int>(m_kind), m_tableColumn})
        sink << static_cast<quint16>(field);
    sink << m_options << m_caption;
}

bool CCtrlRectTracker::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != ControlMagic)
        return false;
    stream.Read<quint16>(); // reserved
    const auto version = stream.Read<quint16>();
    ReadHead(stream);
    for (auto count = stream.Read<quint16>(); count > 0 && stream.Good(); --count)
        m_strings << stream.Read<QString>();

    if (version == EmbeddedObject) {
        if (!m_mibNode.Load(stream))
            return false;
        ConvertEmbeddedObject();
        return stream.Good();
    }
    stream >> m_valueName;
    m_isExpression = version >= ExpressionFlag && stream.Read<qint32>() != 0;
    return version >= Ranges && HasRanges() ? m_ranges.Load(stream) : stream.Good();
}

void CCtrlRectTracker::Save(zuStream& stream) const
{
    stream << ControlMagic << quint16{0} << quint16{Current};
    WriteHead(stream);
    stream << static_cast<quint16>(m_strings.size());
    for (const QString& text : m_strings)
        stream << text;
    stream << m_valueName << qint32{m_isExpression};
    if (HasRanges())
        m_ranges.Save(stream);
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
    const quint16 version = ExchangeHead(archive);
    ExchangeStrings(archive);
    if (version == EmbeddedObject) {
        ReadEmbeddedObject(archive);
        ConvertEmbeddedObject();
        return;
    }
    archive.Exchange(m_valueName);
    if (version >= ExpressionFlag)
        archive.ExchangeAs<quint32>(m_isExpression);
    if (version >= Ranges && HasRanges())
        m_ranges.Serialize(archive);
}

void CCtrlRectTracker::SerializeForClipboard(CArchive& archive)
{
    const quint16 version = ExchangeHead(archive);
    quint32 style = m_selected ? SelectedStyle : 0;
    quint32 reserved = 0;
    archive.Exchange(m_sizeMin.rwidth(), m_sizeMin.rheight(), m_handleSize, style, reserved);
    m_handleSize = std::clamp(m_handleSize, 1, GridStep);
    m_selected = (style & SelectedStyle) != 0;

    ExchangeStrings(archive);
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

quint16 CCtrlRectTracker::ExchangeHead(CArchive& archive)
{
    quint16 version = Current;
    archive.Exchange(version);
    if (archive.IsStoring())
        WriteHead(archive);
    else
        ReadHead(archive);
    return version;
}

void CCtrlRectTracker::ExchangeStrings(CArchive& archive)
{
    if (archive.IsStoring())
        archive.WriteCount(m_strings.size());
    else
        m_strings.resize(archive.ReadCount());
    for (QString& text : m_strings)
        archive.Exchange(text);
}

void CCtrlRectTracker::ReadEmbeddedObject(CArchive& archive)
{
    // In an archive, a MIB object is the size of its record and then that record.
    zuStream2 record(archive.ReadBytes(archive.ReadCount()));
    if (!m_mibNode.Load(record))
        throw CArchiveException(CArchiveException::Cause::BadSchema);
}
