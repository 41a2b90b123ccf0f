#include <zusnmp/ChItPr.h>

#include <platform/archive/FieldExchange.h>

#include <algorithm>

namespace {

constexpr quint16 ItemTag = 0xFC09;
constexpr quint16 ItemVersion = 5;

// What each version of the archive form added. The stream form had all of them from its first version on.
constexpr int FirstWithSource = 1;
constexpr int FirstWithKind = 2;
constexpr int FirstWithLogEvent = 3;
constexpr int FirstWithCheckMark = 4;
constexpr int FirstWithTwoResponses = 5;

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

/// These versions had one response for both thresholds.
template <typename Exchange>
void ReadOneResponse(Exchange& io, CChItPr& item)
{
    const int version = io.Version();
    CAlarmResponse& response = item.m_FallingResponse;
    io.template As<quint32>(response.m_bSendEmail, response.m_bPage, response.m_bPlaySound, response.m_bRunCommand);
    io(response.m_strEmailText, response.m_strPagerText, response.m_strSound, response.m_strCommandLine);

    if (version >= FirstWithSource)
        io(item.m_strSource);
    else
        item.m_strSource = item.m_strLabel;
    if (version >= FirstWithKind)
        io.template As<quint32>(item.m_nKind);
    else
        item.m_nKind = GuessKind(item.m_strSource);
    if (version >= FirstWithSource)
        io(item.m_strDescription);
    else
        item.m_strDescription = CChItPr::DefaultDescription;
    if (version >= FirstWithKind)
        io.TextList(item.m_IndexValues);
    if (version >= FirstWithLogEvent) {
        io.template As<quint32>(response.m_bLogEvent);
        io(response.m_strLogComment);
    }
    if (version >= FirstWithCheckMark)
        io.template As<quint32>(item.m_bChecked);
    item.m_RisingResponse = response;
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

template <typename Exchange, typename Item>
void CChItPr::ExchangeFields(Exchange& io, Item& item)
{
    io.template As<quint16>(item.m_nColor, item.m_nPatternColor, item.m_nHatch);
    io(item.m_strLabel);
    io.template As<qint32>(item.m_bFallingAlarm, item.m_bRisingAlarm);
    io(item.m_dFallingThreshold, item.m_dRisingThreshold);
    if constexpr (Exchange::Reading) {
        if (io.Version() < FirstWithTwoResponses) {
            ReadOneResponse(io, item);
            return;
        }
    }
    io.Nested(item.m_FallingResponse);
    io.Nested(item.m_RisingResponse);
    io(item.m_strSource);
    io.template As<qint32>(item.m_nKind);
    io(item.m_strDescription);
    io.TextList(item.m_IndexValues);
    io.template As<qint32>(item.m_bChecked);
}

bool CChItPr::Save(zuStream& stream) const
{
    stream << ItemTag << ItemVersion;
    WriteFields(stream, *this, ItemVersion);
    return stream.Good();
}

bool CChItPr::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != ItemTag)
        return false;
    const std::optional<int> version = ReadKnownVersion(stream, ItemVersion);
    if (!version)
        return false;
    ReadFields(stream, *this, std::max(*version, FirstWithTwoResponses));
    return stream.Good();
}

void CChItPr::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this, archive.GetObjectSchema(ItemVersion));
}
