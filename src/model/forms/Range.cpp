#include "model/forms/Range.h"

#include "model/forms/FormNumbers.h"

namespace {

constexpr quint16 RangeMagic = 0xFC0D;

} // namespace

const ArchiveClass CRange::Class = ArchiveClass::Of<CRange>("CRange", 0, ArchiveClass::FixedSchema);

CRange::CRange(Kind kind, const QString& lowText, const QString& comment, const QString& bitmapFile)
    : m_comment(comment), m_bitmapFile(bitmapFile), m_kind(kind), m_lowText(lowText)
{
    ParseBounds();
}

void CRange::ParseBounds()
{
    m_low = LeadingInteger(m_lowText);
    m_high = LeadingInteger(m_highText);
}

bool CRange::Covers(qint64 value) const
{
    if (m_kind == Kind::Value)
        return value == m_low;
    return m_kind != Kind::Default && m_low <= value && value <= m_high;
}

bool CRange::Covers(double value) const
{
    if (m_kind == Kind::Value)
        return TruncateToInteger(value) == m_low;
    return m_kind != Kind::Default && static_cast<double>(m_low) <= value && value <= static_cast<double>(m_high);
}

QString CRange::Format() const
{
    const QString values = m_kind == Kind::Default ? UndefinedValueText
                           : m_kind == Kind::Value ? m_lowText
                                                   : QString("[%1..%2]").arg(m_lowText, m_highText);
    return m_comment.isEmpty() ? values : QString("%1 (%2)").arg(values, m_comment);
}

bool CRange::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != RangeMagic)
        return false;
    stream.Read<quint16>(); // reserved
    m_kind = static_cast<Kind>(stream.Read<qint32>());
    stream >> m_comment >> m_bitmapFile >> m_lowText >> m_highText;
    ParseBounds();
    return stream.Good();
}

void CRange::Save(zuStream& stream) const
{
    stream << RangeMagic << quint16{0} << static_cast<qint32>(m_kind);
    stream << m_comment << m_bitmapFile << m_lowText << m_highText;
}

void CRange::Serialize(CArchive& archive)
{
    archive.ExchangeAs<qint32>(m_kind);
    archive.Exchange(m_comment, m_bitmapFile, m_lowText, m_highText);
    if (archive.IsLoading())
        ParseBounds();
}
