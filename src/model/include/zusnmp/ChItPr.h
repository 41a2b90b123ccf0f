#pragma once

#include <platform/archive/Archive.h>
#include <platform/mibmodel/AlarmResponse.h>
#include <zusnmp/Export.h>
#include <zusnmp/LogImage.h>

#include <QStringList>

#include <functional>

class CAgentNode;
class CMibNode;

/// Where a chart item writes the alarms that it logs: the device window's event log.
using AlarmLog = std::function<void(LogImage image, const QString& text)>;

enum class ChartItemKind { MibObject = 0, Expression = 1 };

/// The part of a chart item that a copy takes over.
struct ZUSNMP_EXPORT ChartItemSettings {
    static constexpr int SolidFill = 255;

    bool m_bChecked = true;
    QString m_strLabel;
    QString m_strSource;     ///< The MIB object's full label, or the expression's path below "Expressions".
    QString m_strExpression; ///< The formula with its index values, filled in before polling. Not stored.
    ChartItemKind m_nKind = ChartItemKind::MibObject;
    QStringList m_IndexValues; ///< Each an index variable, '=' and its value.
    QString m_strDescription;
    int m_nColor = 2; ///< Colours are indexes into the chart palette.
    int m_nPatternColor = 13;
    int m_nHatch = 1; ///< A hatch pattern, or SolidFill.
    bool m_bFallingAlarm = false;
    bool m_bRisingAlarm = false;
    double m_dFallingThreshold = 0;
    double m_dRisingThreshold = 0;
    CAlarmResponse m_FallingResponse;
    CAlarmResponse m_RisingResponse;
};

/// One series of a chart: where its value comes from, how it looks and when it raises an alarm.
class ZUSNMP_EXPORT CChItPr : public CSerializable, public ChartItemSettings {
public:
    static const ArchiveClass Class;
    static constexpr auto DefaultDescription = "<Your description goes here>";

    CChItPr() = default;
    CChItPr(const QString& label, int color, int patternColor, int hatch);

    /// A copy starts with fresh alarm state. Only the constructor takes over m_pMibNode.
    CChItPr(const CChItPr& other);
    CChItPr& operator=(const CChItPr& other);

    /// The description, the formula and the check mark take no part.
    bool operator==(const CChItPr& other) const;

    /// Whether values logged for one item would mean something else for the other.
    static bool ItemValuesDifferent(const CChItPr& a, const CChItPr& b);

    /// Whether both take their values from the same object or expression, with the same indexes.
    static bool MeasureTheSame(const CChItPr& a, const CChItPr& b);

    /// Takes what the user edits, and goes on from this item's last value and alarms. A threshold that is changed or
    /// turned on checks the next value as a first one.
    void TakeSettings(const ChartItemSettings& settings);

    bool IsExpression() const { return m_nKind != ChartItemKind::MibObject; }

    bool Save(zuStream& stream) const;
    bool Load(zuStream& stream);
    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    /// The fields of both stored forms, for a FieldExchange of the record's version.
    template <typename Exchange, typename Item>
    static void ExchangeFields(Exchange& io, Item& item);

    /// Takes the item's next value, and runs the response of each threshold that it has crossed. `eventLog` may
    /// be empty. `itemNumber` is the item's place in its chart, from 1 on.
    void CheckAlarms(const AlarmLog& eventLog, double value, const CAgentNode& agent, const QString& chartName,
                     int itemNumber);

    /// Clears both counts, and treats the next value as the first.
    void ResetAlarmCounters();

    CMibNode* m_pMibNode = nullptr; ///< While the item is edited: its object, which the request tree owns.
    bool m_bValid = true;           ///< The formula could be evaluated at the last poll.
    double m_dLastValue = 0;
    bool m_bFirstSample = true;
    bool m_bFallingRearmed = false; ///< The next value is a first one for this threshold alone.
    bool m_bRisingRearmed = false;
    quint32 m_nFallingCount = 0;
    quint32 m_nRisingCount = 0;

private:
    void FireAlarm(const AlarmLog& eventLog, const CAlarmResponse& response, double value, const CAgentNode& agent,
                   const QString& chartName) const;
};
