#include "model/forms/Range.h"

#include "model/forms/FormNumbers.h"

#include <platform/archive/FieldExchange.h>

namespace {

constexpr quint16 RangeMagic = 0xFC0D;
constexpr quint16 OnlyVersion = 0;

} // namespace

const ArchiveClass CRange::Class = ArchiveClass::Of<CRange>("CRange", OnlyVersion, ArchiveClass::FixedSchema);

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

template <typename Exchange, typename Range>
void CRange::ExchangeFields(Exchange& io, Range& range)
{
    io.template As<qint32>(range.m_kind);
    io(range.m_comment, range.m_bitmapFile, range.m_lowText, range.m_highText);
    if constexpr (Exchange::Reading)
        range.ParseBounds();
}

bool CRange::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != RangeMagic)
        return false;
    if (!ReadKnownVersion(stream, OnlyVersion))
        return false;
    ReadFields(stream, *this, OnlyVersion);
    return stream.Good();
}

void CRange::Save(zuStream& stream) const
{
    stream << RangeMagic << OnlyVersion;
    WriteFields(stream, *this, OnlyVersion);
}

void CRange::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this, OnlyVersion);
}
