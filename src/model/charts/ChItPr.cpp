#include <zusnmp/ChItPr.h>

#include <algorithm>

namespace {

constexpr quint16 ItemTag = 0xFC09;
constexpr quint16 ItemVersion = 5;

/// Before items had a kind, an operator in the name told an expression.
ChartItemKind GuessKind(const QString& source)
{
    const bool hasOperator = std::ranges::any_of(source, [](QChar c) { return QStringView(u"+-*/^()").contains(c); });
    return hasOperator ? ChartItemKind::Expression : ChartItemKind::MibObject;
}

/// Whether an edit leaves a threshold on that was off, or that stood elsewhere.
bool Rearms(bool wasOn, double was, bool isOn, double is)
{
    return isOn && (!wasOn || is != was);
}

void ExchangeList(CArchive& archive, QStringList& list)
{
    if (archive.IsStoring()) {
        archive.WriteCount(list.size());
        for (const QString& text : std::as_const(list))
            archive << text;
        return;
    }
    list.clear();
    for (quint32 count = archive.ReadCount(); count > 0; --count)
        list << archive.Read<QString>();
}

} // namespace

const ArchiveClass CChItPr::Class = ArchiveClass::Of<CChItPr>("CChItPr", ItemVersion);

CChItPr::CChItPr(const QString& label, int color, int patternColor, int hatch)
{
    m_strLabel = label;
    m_nColor = color;
    m_nPatternColor = patternColor;
    m_nHatch = hatch;
}

CChItPr::CChItPr(const CChItPr& other) : ChartItemSettings(other), m_pMibNode(other.m_pMibNode) {}

CChItPr& CChItPr::operator=(const CChItPr& other)
{
    if (this == &other)
        return *this;
    ChartItemSettings::operator=(other);
    m_bValid = true;
    ResetAlarmCounters();
    return *this;
}

bool CChItPr::operator==(const CChItPr& other) const
{
    const auto looksAndAlarms = [](const CChItPr& item) {
        return std::tie(item.m_nColor, item.m_nPatternColor, item.m_nHatch, item.m_bFallingAlarm, item.m_bRisingAlarm,
                        item.m_dFallingThreshold, item.m_dRisingThreshold, item.m_FallingResponse,
                        item.m_RisingResponse);
    };
    return !ItemValuesDifferent(*this, other) && looksAndAlarms(*this) == looksAndAlarms(other);
}

bool CChItPr::ItemValuesDifferent(const CChItPr& a, const CChItPr& b)
{
    return a.m_strLabel != b.m_strLabel || !MeasureTheSame(a, b);
}

bool CChItPr::MeasureTheSame(const CChItPr& a, const CChItPr& b)
{
    return a.m_strSource == b.m_strSource && a.m_nKind == b.m_nKind && a.m_IndexValues == b.m_IndexValues;
}

void CChItPr::TakeSettings(const ChartItemSettings& settings)
{
    m_bFallingRearmed |=
        Rearms(m_bFallingAlarm, m_dFallingThreshold, settings.m_bFallingAlarm, settings.m_dFallingThreshold);
    m_bRisingRearmed |=
        Rearms(m_bRisingAlarm, m_dRisingThreshold, settings.m_bRisingAlarm, settings.m_dRisingThreshold);
    // The formula is the poller's, filled in from the expression request.
    const QString expression = m_strExpression;
    ChartItemSettings::operator=(settings);
    m_strExpression = expression;
}

void CChItPr::ResetAlarmCounters()
{
    m_nFallingCount = 0;
    m_nRisingCount = 0;
    m_bFirstSample = true;
}

bool CChItPr::Save(zuStream& stream) const
{
    stream << ItemTag << ItemVersion << quint16(m_nColor) << quint16(m_nPatternColor) << quint16(m_nHatch) << m_strLabel
           << qint32(m_bFallingAlarm) << qint32(m_bRisingAlarm) << m_dFallingThreshold << m_dRisingThreshold;
    m_FallingResponse.Save(stream);
    m_RisingResponse.Save(stream);
    stream << m_strSource << qint32(m_nKind) << m_strDescription << quint16(m_IndexValues.size());
    for (const QString& assignment : m_IndexValues)
        stream << assignment;
    stream << qint32(m_bChecked);
    return stream.Good();
}

bool CChItPr::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != ItemTag)
        return false;
    stream.Read<quint16>(); // All versions have one layout.
    m_nColor = stream.Read<quint16>();
    m_nPatternColor = stream.Read<quint16>();
    m_nHatch = stream.Read<quint16>();
    stream >> m_strLabel;
    m_bFallingAlarm = stream.Read<qint32>();
    m_bRisingAlarm = stream.Read<qint32>();
    stream >> m_dFallingThreshold >> m_dRisingThreshold;
    if (!m_FallingResponse.Load(stream) || !m_RisingResponse.Load(stream))
        stream.SetFailed();
    stream >> m_strSource;
    m_nKind = static_cast<ChartItemKind>(stream.Read<qint32>());
    stream >> m_strDescription;
    m_IndexValues.clear();
    for (int count = stream.Read<quint16>(); count > 0 && stream.Good(); --count)
        m_IndexValues << stream.Read<QString>();
    m_bChecked = stream.Read<qint32>();
    return stream.Good();
}

void CChItPr::Serialize(CArchive& archive)
{
    archive.ExchangeAs<quint16>(m_nColor, m_nPatternColor, m_nHatch);
    archive.Exchange(m_strLabel);
    archive.ExchangeAs<quint32>(m_bFallingAlarm, m_bRisingAlarm);
    archive.Exchange(m_dFallingThreshold, m_dRisingThreshold);
    if (const int schema = archive.GetObjectSchema(ItemVersion); schema < ItemVersion) {
        LoadOldArchive(archive, schema);
        return;
    }
    m_FallingResponse.Serialize(archive);
    m_RisingResponse.Serialize(archive);
    archive.Exchange(m_strSource);
    archive.ExchangeAs<quint32>(m_nKind);
    archive.Exchange(m_strDescription);
    ExchangeList(archive, m_IndexValues);
    archive.ExchangeAs<quint32>(m_bChecked);
}

/// These schemas had one response for both thresholds.
void CChItPr::LoadOldArchive(CArchive& archive, int schema)
{
    CAlarmResponse& response = m_FallingResponse;
    archive.ExchangeAs<quint32>(response.m_bSendEmail, response.m_bPage, response.m_bPlaySound, response.m_bRunCommand);
    archive >> response.m_strEmailText >> response.m_strPagerText >> response.m_strSound >> response.m_strCommandLine;

    m_strSource = schema >= 1 ? archive.Read<QString>() : m_strLabel;
    m_nKind = schema >= 2 ? static_cast<ChartItemKind>(archive.Read<quint32>()) : GuessKind(m_strSource);
    m_strDescription = schema >= 1 ? archive.Read<QString>() : DefaultDescription;
    if (schema >= 2)
        ExchangeList(archive, m_IndexValues);
    if (schema >= 3) {
        archive.ExchangeAs<quint32>(response.m_bLogEvent);
        archive >> response.m_strLogComment;
    }
    if (schema >= 4)
        archive.ExchangeAs<quint32>(m_bChecked);
    m_RisingResponse = response;
}
