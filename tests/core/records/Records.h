/*
 * Builds the sample records that the tests write out and compare with what they read back. Small
 * samples are nested in larger ones: responses in chart items and items in a chart, ranges in
 * controls and controls in a form. A seed varies the samples that occur more than once, so that
 * neighbours differ. The values are tied to stored bytes, so a change to any of them calls for new
 * fixtures.
 */
#pragma once

#include "model/forms/FormNode.h"

#include <platform/archive/Archive.h>
#include <platform/mibmodel/AlarmResponse.h>
#include <platform/mibmodel/PrefNode.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/ChartProperties.h>

// One record of each class, every stored field set to a value of its own, so that a field read into another's place
// shows. The texts hold characters outside ASCII, which the two forms encode differently.

inline CAlarmResponse SampleResponse(int seed)
{
    CAlarmResponse response;
    response.m_bSendEmail = true;
    // An even seed pages and an odd one runs a command, so these two flags always differ and an
    // exchange of them shows.
    response.m_bPage = seed % 2 == 0;
    response.m_bPlaySound = true;
    response.m_bRunCommand = seed % 2 == 1;
    response.m_bLogEvent = true;
    response.m_bSendTrap = true;
    response.m_strEmailText = QString("mail %1").arg(seed);
    response.m_strPagerText = "pager";
    response.m_strSound = "3";
    response.m_strCommandLine = "run ü";
    response.m_strLogComment = "logged";
    response.m_strTrapMessage = "trap €";
    response.m_dwTrapAddress = 0x7F000002 + seed;
    response.m_nTrapPort = 28162;
    response.m_strTrapCommunity = "traps";
    response.m_nTrapVersion = 1;
    response.m_bApplyTrapToAll = true;
    return response;
}

inline CPrefNode SampleSettings()
{
    CPrefNode settings;
    settings.m_locked = true;
    settings.m_author = "Zoë";
    settings.m_description = "A MIB of the lab";
    return settings;
}

inline CRange SampleRange(int seed)
{
    CRange range(CRange::Kind::Interval, QString::number(seed), QString("in %1").arg(seed), "green.bmp");
    range.m_highText = QString::number(seed * 10);
    // Has to follow the high text, which the constructor does not take, so that both bounds are
    // parsed. Seed 1 gives the interval from 1 to 10, seed 2 that from 2 to 20.
    range.ParseBounds();
    return range;
}

inline CRangeList SampleRanges()
{
    CRangeList ranges{SampleRange(1), SampleRange(2)};
    // The default range has no bounds, so the list also covers a range whose texts are empty.
    ranges.emplace_back(CRange::Kind::Default, QString(), "other", "grey.bmp");
    return ranges;
}

// The seed moves the left edge and sets the table column. The strings and ranges are filled, so a
// reader has to get through two nested lists to reach the end of the control.
inline CCtrlRectTracker SampleControl(int seed)
{
    CCtrlRectTracker control(ControlKind::Combo, QRect(10 + seed, 20, 64, 24), "Größe", 0x0104);
    control.m_tableColumn = seed;
    control.m_strings = {"i=1", "j=°"};
    control.m_isExpression = true;
    control.m_valueName = "Traffic/In";
    control.m_ranges = SampleRanges();
    return control;
}

inline CFormNode SampleForm()
{
    CFormNode form;
    form.m_title = "Front panel";
    form.m_polling = {7, 11, PollingMode::NumberOfTimes};
    form.m_controls.Add(SampleControl(0));
    // The second control has no strings or ranges of its own. Read after a full one, it shows
    // whether the reader stopped at the right byte and handles empty lists.
    CCtrlRectTracker text(ControlKind::Text, QRect(1, 2, 30, 12), "Label");
    text.m_valueName = "sysName";
    form.m_controls.Add(std::move(text));
    return form;
}

inline CChItPr SampleItem(int seed)
{
    CChItPr item(QString("In %1").arg(seed), 9 + seed, 12, 255);
    item.m_bChecked = seed % 2 == 0;
    item.m_strSource = "Traffic/In";
    item.m_nKind = ChartItemKind::Expression;
    item.m_IndexValues = {"i=3", "j=4"};
    item.m_strDescription = "bit/s ±";
    item.m_bFallingAlarm = true;
    item.m_bRisingAlarm = seed % 2 == 1;
    item.m_dFallingThreshold = 1.5;
    // The thresholds 1.5 and 90.25 are exact in binary, so they can be compared for equality after
    // a round trip.
    item.m_dRisingThreshold = 90.25 + seed;
    // The two responses get neighbouring seeds, so one read into the place of the other is
    // noticed.
    item.m_FallingResponse = SampleResponse(seed);
    item.m_RisingResponse = SampleResponse(seed + 1);
    return item;
}

inline CChartProperties SampleChart()
{
    CChartProperties chart;
    chart.m_strTitle = "Traffic ä";
    chart.m_nExtraSetting = 16;
    chart.m_nPollInterval = 30;
    chart.m_nSamplesPerPage = 25;
    chart.m_nChartType = ChartType::Stack3D;
    chart.m_bGradient = false;
    chart.m_nLineWidth2D = 2;
    chart.m_nLineWidth3D = 7;
    chart.m_bShowAll = false;
    chart.m_nPageSize = 8;
    chart.m_nFirstItem = 1;
    chart.m_nLargestItems = 6;
    chart.m_nShowItems = ShowItems::Checked;
    chart.m_nYScaling = YScaling::Fixed;
    chart.m_dScaleTo = 250.5;
    // The three groups are built alike, so their leading numbers run 21, 22, 23 and 41, 42, 43. A
    // group that lands in its neighbour's place then differs.
    chart.m_Columns3D = {21, 41, 1, 2};
    chart.m_Stack3D = {22, 42, 3, 1};
    chart.m_Alternate3D = {23, 43, 2, 5};
    chart.m_nLineDepth = 24;
    chart.m_nLineAngle = 44;
    chart.m_nLineTransparency = 2;
    chart.m_nPieDepth = 25;
    chart.m_nPieAngle = 46;
    chart.m_nColumnGap = 9;
    // Seeds 0 and 1 make the items unequal, which lets a comparison by position notice a changed
    // order.
    chart.m_Items.push_back(std::make_unique<CChItPr>(SampleItem(0)));
    chart.m_Items.push_back(std::make_unique<CChItPr>(SampleItem(1)));
    return chart;
}

/// Secrets are protected anew at each writing, so the device keeps them empty. The stream form protects the
/// community as well, the archive form carries it in the clear.
inline CAgentNode SampleDevice(const QString& community)
{
    CAgentNode device("Zürich", "127.0.0.2", community, "Router/A", "top floor", 2);
    device.m_id = 5;
    device.m_hostWord = 9;
    device.m_snmpVersion = SnmpVersion::V3;
    device.m_securityModel = 3;
    device.m_v3 = {"me", AuthProtocol::Sha1, "", PrivProtocol::Aes256, "", false, false, true, "80 00", 42};
    device.m_emailAddress = "noc@example.net";
    device.m_phoneNumber = "555";
    device.m_placementKey = "k7";
    device.m_openAtStart = true;
    // The first entry contains line breaks, so they must survive as part of one text and not
    // divide it into several entries.
    device.m_rememberedTabs = {"Lists/System\n0\n1", "Tables/ARP"};
    device.m_loggingSchedule.begin = 480;
    device.m_loggingSchedule.end = 1020;
    device.m_loggingSchedule.weekDays = 0x3E;
    device.m_alarmSchedule.mode = AlarmSchedule::Mode::Weekly;
    // Only one day, one header element and the last reserved element are set, each at a fixed
    // place. A block that is shifted or cut short loses at least one of them.
    device.m_alarmSchedule.days[2] = {1, 60, 1200};
    device.m_alarmSchedule.header[3] = 4;
    device.m_alarmSchedule.reserved.back() = 7;
    return device;
}
