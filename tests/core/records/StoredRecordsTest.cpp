/*
 * Holds the stored forms of the records to fixed bytes, in a stream form and an archive form.
 * Templates load or save a record in either form, and Describe and the ExpectSame functions
 * compare the results with the samples. Records of older layouts are composed by hand and must
 * load with defaults for the fields they lack. Finally the fixtures are given a version one too
 * high, which must be refused. A change to what a class stores shows up here first, as a
 * difference in bytes.
 */
#include "Fixtures.h"
#include "Records.h"

#include "support/TestEnvironment.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <concepts>

namespace {

// Each record is read from the fixture of each form, compared with the sample that was written, and written again.

template <typename T>
T FromStream(const QByteArray& bytes)
{
    // Reading has to end exactly at the last byte. A field that is skipped at the end would
    // otherwise go unnoticed while all the compared fields look right.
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
    // The archive works on the array it is given and needs one it may change, so the bytes come in
    // by value and the constant fixture is left alone.
    CArchive archive(bytes, CArchive::Load);
    auto record = archive.ReadObject<T>();
    EXPECT_EQ(archive.Remaining(), 0);
    // A default record stands in when no object was read, so callers may dereference the result
    // without a check, and their comparison with the sample fails instead of crashing.
    return record ? std::move(record) : std::make_unique<T>();
}

QByteArray ToArchive(const CSerializable& record)
{
    QByteArray bytes;
    // WriteObject puts the class tag in front of the fields, which is what FromArchive expects.
    // Bytes from ToArchiveFields have no tag and cannot be read that way.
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

// The record is a copy because Serialize serves both loading and storing and so is not const,
// while the samples are.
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

// One entry for each range, so a lost or extra range changes the length of the list and not just a
// text.
QStringList Describe(const CRangeList& ranges)
{
    QStringList described;
    for (const CRange& range : ranges)
        described << Describe(range);
    return described;
}

// Flattens a control into texts so that a failed comparison prints the field that differs. The
// sample with seed 0 has "10,20 64x24" in its first entry. The strings and ranges follow the four
// fixed entries, so their number shows as well.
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
    // The controls are appended in their stored order, which makes the order part of the
    // comparison.
    for (const auto& control : form.m_controls)
        described << Describe(*control);
    return described;
}

void ExpectSameItem(const CChItPr& read, const CChItPr& written)
{
    EXPECT_TRUE(read == written);
    // The description and the check mark have expectations of their own, so they are checked
    // whatever the comparison above covers.
    EXPECT_EQ(read.m_strDescription, written.m_strDescription);
    EXPECT_EQ(read.m_bChecked, written.m_bChecked);
}

void ExpectSameChart(const CChartProperties& read, const CChartProperties& written)
{
    EXPECT_EQ(read.m_strTitle, written.m_strTitle);
    // The cast picks the comparison of the settings alone. The items are held by pointer and are
    // compared one by one below.
    EXPECT_TRUE(static_cast<const ChartSettings&>(read) == written);
    // Has to stop the function on a difference, since the loop uses the count of one chart to
    // index the items of both.
    ASSERT_EQ(read.ItemCount(), written.ItemCount());
    for (int i = 0; i < read.ItemCount(); ++i)
        ExpectSameItem(*read.m_Items[i], *written.m_Items[i]);
}

// The id is passed separately because only the stream form stores it. A device from an archive is
// expected to have 0.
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
    // The braced list holds copies of both records, so the object behind the archive's pointer
    // need not outlive this line. The same three checks then serve both forms.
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
    // The sample runs from 1 to 10, so this shows that the upper bound is included, and that a
    // loaded range can be used at once without parsing its bounds again.
    EXPECT_TRUE(FromStream<CRange>(RangeStream).Covers(qint64{10}));
    EXPECT_EQ(ToStream(range), RangeStream);
    EXPECT_EQ(ToArchive(range), RangeArchive);

    const CRangeList ranges = SampleRanges();
    EXPECT_EQ(Describe(FromStream<CRangeList>(RangesStream)), Describe(ranges));
    // A list of ranges has no class of its own in an archive, so it goes through the functions
    // without a tag, unlike the single range above.
    EXPECT_EQ(Describe(FromArchiveFields<CRangeList>(RangesArchive)), Describe(ranges));
    EXPECT_EQ(ToStream(ranges), RangesStream);
    EXPECT_EQ(ToArchiveFields(ranges), RangesArchive);
}

TEST(StoredRecords, FormsAndTheirControls)
{
    const CCtrlRectTracker control = SampleControl(0);
    EXPECT_EQ(Describe(FromStream<CCtrlRectTracker>(ControlStream)), Describe(control));
    // A control is archived as bare fields, whereas the form below is an object with a class tag.
    // The two need different helpers.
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
    // The sample is altered only after its bytes have been compared. The change describes what
    // reading gives back, not what was written.
    archived.m_v3.autoDiscoverEngineId = archived.m_v3.hexEngineId;
    ExpectSameDevice(*FromArchive<CAgentNode>(DeviceArchive), archived, 0);
}

namespace {

// For "CAgentNode" in schema 7 this writes the marker FF FF, then 07 00 and 0A 00, then the ten
// letters of the name: 16 bytes in all. The name is written raw and without a closing zero.
void WriteClassTag(CArchive& archive, const QByteArray& name, quint16 schema)
{
    archive << quint16{0xFFFF} << schema << static_cast<quint16>(name.size());
    archive.Write(name.data(), name.size());
}

/// A device of a device file of an older schema, as its writer wrote it.
QByteArray OldDeviceArchive(quint16 schema)
{
    QByteArray bytes;
    CArchive archive(bytes, CArchive::Store);
    WriteClassTag(archive, "CAgentNode", schema);
    // The order of these writes is the format itself, and the width of each number counts.
    // Replacing a quint16 by an int would shift everything behind it.
    archive << static_cast<quint16>(SnmpVersion::V2c) << qint32{0} << quint16{3} << QString("127.0.0.3")
            << QString("public") << QString("Old") << QString("T") << QString("c") << quint16{1} << QString()
            << QString() << QString() << quint16{1};
    archive.WriteCount(1);
    archive << QString("tab");
    if (schema > 1) {
        LoggingSchedule logging;
        logging.begin = 60;
        // The structure is stored as it lies in memory, so its members, their order and their
        // padding belong to the file format. The same holds for the alarm schedule below.
        archive.Write(&logging, sizeof logging);
    }
    // The blocks stand in the order of the layout, not in that of the schemas: these fields of
    // schema 4 precede the alarms, which came with schema 5.
    if (schema > 3) {
        archive << quint32{3} << QString("user") << qint32{2} << QString() << qint32{0} << QString();
        // Schema 7 put one number into the middle of an existing block. A reader that overlooks
        // this takes the number for the beginning of the text that follows.
        if (schema > 6)
            archive << qint32{0};
        archive << QString("80") << qint32{1} << qint32{1} << qint32{99};
    }
    if (schema > 4) {
        AlarmSchedule alarms;
        alarms.mode = AlarmSchedule::Mode::Never;
        archive.Write(&alarms, sizeof alarms);
    }
    return bytes;
}

/// An edit control of an older version in the archive form, which has the version but no magic.
QByteArray OldControlArchive(quint16 version)
{
    QByteArray bytes;
    CArchive archive(bytes, CArchive::Store);
    // After the version come the four edges and not a size: 10 to 74 across and 20 to 40 down,
    // which the test expects as a rectangle of 64 by 20.
    archive << version << quint16{10} << quint16{20} << quint16{74} << quint16{40}
            << static_cast<quint16>(ControlKind::Edit) << quint16{0xFFFF} << quint16{0} << QString("c");
    archive.WriteCount(1);
    archive << QString("s") << QString("v");
    // The flag of version 4 stands before the ranges, although those are older, from version 2.
    // Swapping the two blocks would make the flag pass for the number of ranges.
    if (version >= 4)
        archive << quint32{1};
    if (version >= 2) {
        archive << quint32{1};
        // A named copy is needed because Serialize changes the object it is called on when loading
        // and so does not accept a constant.
        CRange range = SampleRange(1);
        range.Serialize(archive);
    }
    return bytes;
}

} // namespace

TEST(StoredRecords, OlderArchivedDevices)
{
    // Fields that a schema lacks must keep their defaults. Schema 3 still gives the largest time
    // window, schema 4 reads 99 but leaves the alarms at Always, and schema 5 reads Never as well.
    for (quint16 schema = 1; schema <= 7; ++schema) {
        SCOPED_TRACE(schema);
        const auto device = FromArchive<CAgentNode>(OldDeviceArchive(schema));
        EXPECT_EQ(device->m_name, "Old");
        EXPECT_EQ(device->m_community, "public");
        EXPECT_EQ(device->m_rememberedTabs, QStringList{"tab"});
        EXPECT_TRUE(device->m_openAtStart);
        EXPECT_EQ(device->m_loggingSchedule.begin, schema > 1 ? 60 : 0);
        EXPECT_EQ(device->m_v3.userName, schema > 3 ? "user" : "");
        EXPECT_EQ(device->m_v3.hexEngineId, schema > 3);
        EXPECT_EQ(device->m_v3.timeWindow, schema > 3 ? 99 : SnmpV3Settings::MaxTimeWindow);
        EXPECT_EQ(device->m_alarmSchedule.mode, schema > 4 ? AlarmSchedule::Mode::Never : AlarmSchedule::Mode::Always);
    }
}

TEST(StoredRecords, OlderArchivedControlsAndForms)
{
    for (quint16 version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        const auto control = FromArchiveFields<CCtrlRectTracker>(OldControlArchive(version));
        EXPECT_EQ(control.m_rect, QRect(10, 20, 64, 20));
        // Each text is a single letter, so the joined result is "csv" only if all three landed in
        // their own fields.
        EXPECT_EQ(control.m_caption + control.m_strings.join(',') + control.m_valueName, "csv");
        EXPECT_EQ(control.m_isExpression, version >= 4);
        EXPECT_EQ(Describe(control.m_ranges), version >= 2 ? Describe(CRangeList{SampleRange(1)}) : QStringList());
    }

    // The first schema of a form had no polling settings.
    for (quint16 schema = 0; schema <= 1; ++schema) {
        QByteArray bytes;
        CArchive archive(bytes, CArchive::Store);
        WriteClassTag(archive, "CFormNode", schema);
        archive << QString("F") << quint16{0};
        // Schema 0 ends after the title and an empty list of controls. Schema 1 adds three
        // numbers, the last of which, 1, is read as NumberOfTimes.
        if (schema > 0)
            archive << qint32{5} << qint32{7} << qint32{1};
        const PollingSettings polling =
            schema > 0 ? PollingSettings{5, 7, PollingMode::NumberOfTimes} : PollingSettings{};
        EXPECT_EQ(FromArchive<CFormNode>(bytes)->m_polling, polling);
    }
}

namespace {

/// Whether the record's stream form, or its archive form with the class tag, loads without a fault.
template <typename T>
bool LoadsFromStream(const QByteArray& bytes)
{
    // The outcome is returned instead of expected, because the callers also use it for bytes that
    // must fail. Bytes left over count as a failure.
    zuStream2 stream(bytes);
    T record;
    return record.Load(stream) && stream.AtEnd();
}

template <typename T>
bool LoadsFromArchive(const QByteArray& fixture)
{
    QByteArray bytes = fixture;
    // An archive reports a fault by throwing, so the exception is turned into the same false that
    // leftover bytes give.
    try {
        CArchive archive(bytes, CArchive::Load);
        // Decided at compile time for each type, so ReadObject is never instantiated for a type
        // without a class tag. The control is excepted by name, since its fixture holds bare
        // fields.
        if constexpr (std::derived_from<T, CSerializable> && !std::same_as<T, CCtrlRectTracker>)
            archive.ReadObject<T>();
        else
            T().Serialize(archive);
        return archive.Remaining() == 0;
    } catch (const CArchiveException&) {
        return false;
    }
}

/// The fixture with the 16-bit version or schema that stands `after` the start of `marker` one above today's.
QByteArray OneVersionLater(QByteArray bytes, const QByteArray& marker, qsizetype after)
{
    // The marker has to occur in the bytes, because a search without a match gives -1 and a wrong
    // offset. The test asserts this before it calls.
    const qsizetype offset = bytes.indexOf(marker) + after;
    // The low byte comes first, so 04 00 becomes 05 00. The array is a copy of its own once it is
    // written to, and the fixture stays whole for the cases that follow.
    qToLittleEndian<quint16>(qFromLittleEndian<quint16>(bytes.constData() + offset) + 1, bytes.data() + offset);
    return bytes;
}

} // namespace

// Each record, alone or inside another, is refused in a version that is later than today's, as damage is: read with
// today's layout, it would be misread.
TEST(StoredRecords, ALaterVersionIsRefused)
{
    const QByteArray classTag = Hex("ffff");
    const struct {
        const char* record;
        bool (*loads)(const QByteArray&);
        const QByteArray& fixture;
        // The first match in the fixture counts, so a nested record needs a marker that does not
        // fit its owner. The item inside the archived chart is found by FF FF, schema 5 and a name
        // length of 7, the length of "CChItPr", which passes over the tag of the chart.
        QByteArray marker;
        // Counted from the start of the marker, not from its end. For the control of the archived
        // form it is 13: the 11 letters of "Front panel" and the two bytes of the number of
        // controls.
        qsizetype after;
    } cases[] = {
        {"device", LoadsFromStream<CAgentNode>, DeviceStream, Hex("06fc"), 2},
        {"chart", LoadsFromStream<CChartProperties>, ChartStream, Hex("08fc"), 2},
        {"item of a chart", LoadsFromStream<CChartProperties>, ChartStream, Hex("09fc"), 2},
        {"chart item", LoadsFromStream<CChItPr>, ItemStream, Hex("09fc"), 2},
        {"form", LoadsFromStream<CFormNode>, FormStream, Hex("0bfc"), 2},
        {"control of a form", LoadsFromStream<CFormNode>, FormStream, Hex("0cfc"), 4},
        {"control", LoadsFromStream<CCtrlRectTracker>, ControlStream, Hex("0cfc"), 4},
        {"range of a control", LoadsFromStream<CCtrlRectTracker>, ControlStream, Hex("0dfc"), 2},
        {"range", LoadsFromStream<CRange>, RangeStream, Hex("0dfc"), 2},
        {"archived device", LoadsFromArchive<CAgentNode>, DeviceArchive, classTag, 2},
        {"archived chart", LoadsFromArchive<CChartProperties>, ChartArchive, classTag, 2},
        {"archived item of a chart", LoadsFromArchive<CChartProperties>, ChartArchive, Hex("ffff05000700"), 2},
        {"archived chart item", LoadsFromArchive<CChItPr>, ItemArchive, classTag, 2},
        {"archived form", LoadsFromArchive<CFormNode>, FormArchive, classTag, 2},
        {"archived control of a form", LoadsFromArchive<CFormNode>, FormArchive, "Front panel", 13},
        {"archived control", LoadsFromArchive<CCtrlRectTracker>, ControlArchive, Hex("0400"), 0},
    };
    for (const auto& [record, loads, fixture, marker, after] : cases) {
        SCOPED_TRACE(record);
        ASSERT_TRUE(fixture.contains(marker));
        // The unchanged fixture must load first. Only then does the refusal below prove that the
        // raised version is the cause, and not a loader that refuses everything.
        EXPECT_TRUE(loads(fixture));
        EXPECT_FALSE(loads(OneVersionLater(fixture, marker, after)));
    }
}
