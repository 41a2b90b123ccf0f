#include "Fixtures.h"
#include "Records.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Each record is read from the fixture of each form, compared with the sample that was written, and written again.

template <typename T>
T FromStream(const QByteArray& bytes)
{
    zuStream2 stream(bytes);
    T record;
    EXPECT_TRUE(record.Load(stream));
    EXPECT_TRUE(stream.AtEnd());
    return record;
}

template <typename T>
QByteArray ToStream(const T& record)
{
    zuStream2 stream;
    record.Save(stream);
    return stream.Detach();
}

/// An archived object: its class, its schema and its fields.
template <typename T>
std::unique_ptr<T> FromArchive(QByteArray bytes)
{
    CArchive archive(bytes, CArchive::Load);
    auto record = archive.ReadObject<T>();
    EXPECT_EQ(archive.Remaining(), 0);
    return record ? std::move(record) : std::make_unique<T>();
}

QByteArray ToArchive(const CSerializable& record)
{
    QByteArray bytes;
    CArchive(bytes, CArchive::Store).WriteObject(&record);
    return bytes;
}

/// A record that its owner archives without a class of its own.
template <typename T>
T FromArchiveFields(QByteArray bytes)
{
    CArchive archive(bytes, CArchive::Load);
    T record;
    record.Serialize(archive);
    EXPECT_EQ(archive.Remaining(), 0);
    return record;
}

template <typename T>
QByteArray ToArchiveFields(T record)
{
    QByteArray bytes;
    CArchive archive(bytes, CArchive::Store);
    record.Serialize(archive);
    return bytes;
}

QString Describe(const CRange& range)
{
    return QString("%1 %2 %3 %4 %5")
        .arg(static_cast<int>(range.m_kind))
        .arg(range.Format(), range.m_bitmapFile, range.m_lowText, range.m_highText);
}

QStringList Describe(const CRangeList& ranges)
{
    QStringList described;
    for (const CRange& range : ranges)
        described << Describe(range);
    return described;
}

QStringList Describe(const CCtrlRectTracker& control)
{
    return QStringList{QString("%1 %2,%3 %4x%5")
                           .arg(static_cast<int>(control.m_kind))
                           .arg(control.m_rect.x())
                           .arg(control.m_rect.y())
                           .arg(control.m_rect.width())
                           .arg(control.m_rect.height()),
                       control.m_caption,
                       QString("options %1, column %2, expression %3")
                           .arg(control.m_options)
                           .arg(control.m_tableColumn)
                           .arg(control.m_isExpression),
                       control.m_valueName} +
           control.m_strings + Describe(control.m_ranges);
}

QStringList Describe(const CFormNode& form)
{
    QStringList described{form.m_title, QString("%1 %2 %3")
                                            .arg(form.m_polling.frequency)
                                            .arg(form.m_polling.polls)
                                            .arg(static_cast<int>(form.m_polling.mode))};
    for (const auto& control : form.m_controls)
        described << Describe(*control);
    return described;
}

void ExpectSameItem(const CChItPr& read, const CChItPr& written)
{
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.m_strDescription, written.m_strDescription);
    EXPECT_EQ(read.m_bChecked, written.m_bChecked);
}

void ExpectSameChart(const CChartProperties& read, const CChartProperties& written)
{
    EXPECT_EQ(read.m_strTitle, written.m_strTitle);
    EXPECT_TRUE(static_cast<const ChartSettings&>(read) == written);
    ASSERT_EQ(read.ItemCount(), written.ItemCount());
    for (int i = 0; i < read.ItemCount(); ++i)
        ExpectSameItem(*read.m_Items[i], *written.m_Items[i]);
}

void ExpectSameDevice(const CAgentNode& read, const CAgentNode& written, AgentId id)
{
    EXPECT_TRUE(static_cast<const AgentSettings&>(read) == written);
    EXPECT_EQ(read.m_id, id);
    EXPECT_EQ(read.m_hostWord, written.m_hostWord);
    EXPECT_EQ(read.m_placementKey, written.m_placementKey);
    EXPECT_EQ(read.m_openAtStart, written.m_openAtStart);
    EXPECT_EQ(read.m_rememberedTabs, written.m_rememberedTabs);
}

} // namespace

TEST(StoredRecords, AlarmResponse)
{
    const CAlarmResponse response = SampleResponse(0);
    EXPECT_EQ(FromStream<CAlarmResponse>(ResponseStream), response);
    EXPECT_EQ(ToStream(response), ResponseStream);
    EXPECT_EQ(FromArchiveFields<CAlarmResponse>(ResponseArchive), response);
    EXPECT_EQ(ToArchiveFields(response), ResponseArchive);
}

TEST(StoredRecords, FileSettings)
{
    const CPrefNode settings = SampleSettings();
    for (const CPrefNode& read : {FromStream<CPrefNode>(SettingsStream), *FromArchive<CPrefNode>(SettingsArchive)}) {
        EXPECT_EQ(read.m_locked, settings.m_locked);
        EXPECT_EQ(read.m_author, settings.m_author);
        EXPECT_EQ(read.m_description, settings.m_description);
    }
    EXPECT_EQ(ToStream(settings), SettingsStream);
    EXPECT_EQ(ToArchive(settings), SettingsArchive);
}

TEST(StoredRecords, ValueRanges)
{
    const CRange range = SampleRange(1);
    EXPECT_EQ(Describe(FromStream<CRange>(RangeStream)), Describe(range));
    EXPECT_EQ(Describe(*FromArchive<CRange>(RangeArchive)), Describe(range));
    EXPECT_TRUE(FromStream<CRange>(RangeStream).Covers(qint64{10}));
    EXPECT_EQ(ToStream(range), RangeStream);
    EXPECT_EQ(ToArchive(range), RangeArchive);

    const CRangeList ranges = SampleRanges();
    EXPECT_EQ(Describe(FromStream<CRangeList>(RangesStream)), Describe(ranges));
    EXPECT_EQ(Describe(FromArchiveFields<CRangeList>(RangesArchive)), Describe(ranges));
    EXPECT_EQ(ToStream(ranges), RangesStream);
    EXPECT_EQ(ToArchiveFields(ranges), RangesArchive);
}

TEST(StoredRecords, FormsAndTheirControls)
{
    const CCtrlRectTracker control = SampleControl(0);
    EXPECT_EQ(Describe(FromStream<CCtrlRectTracker>(ControlStream)), Describe(control));
    EXPECT_EQ(Describe(FromArchiveFields<CCtrlRectTracker>(ControlArchive)), Describe(control));
    EXPECT_EQ(ToStream(control), ControlStream);
    EXPECT_EQ(ToArchiveFields(control), ControlArchive);

    const CFormNode form = SampleForm();
    EXPECT_EQ(Describe(FromStream<CFormNode>(FormStream)), Describe(form));
    EXPECT_EQ(Describe(*FromArchive<CFormNode>(FormArchive)), Describe(form));
    EXPECT_EQ(ToStream(form), FormStream);
    EXPECT_EQ(ToArchive(form), FormArchive);
}

TEST(StoredRecords, ChartsAndTheirItems)
{
    const CChItPr item = SampleItem(0);
    ExpectSameItem(FromStream<CChItPr>(ItemStream), item);
    ExpectSameItem(*FromArchive<CChItPr>(ItemArchive), item);
    EXPECT_EQ(ToStream(item), ItemStream);
    EXPECT_EQ(ToArchive(item), ItemArchive);

    const CChartProperties chart = SampleChart();
    ExpectSameChart(FromStream<CChartProperties>(ChartStream), chart);
    ExpectSameChart(*FromArchive<CChartProperties>(ChartArchive), chart);
    EXPECT_EQ(ToStream(chart), ChartStream);
    EXPECT_EQ(ToArchive(chart), ChartArchive);
}

TEST(StoredRecords, Devices)
{
    const CAgentNode device = SampleDevice("");
    ExpectSameDevice(FromStream<CAgentNode>(DeviceStream), device, device.m_id);
    EXPECT_EQ(ToStream(device), DeviceStream);

    // The archive form has no id, and carries the hexadecimal flag in the place of engine discovery.
    CAgentNode archived = SampleDevice("context");
    EXPECT_EQ(ToArchive(archived), DeviceArchive);
    archived.m_v3.autoDiscoverEngineId = archived.m_v3.hexEngineId;
    ExpectSameDevice(*FromArchive<CAgentNode>(DeviceArchive), archived, 0);
}
