/*
 * Checks that a chart's properties survive their two stored forms, the field-by-field stream and
 * the class archive, and that old versions of both still load. Helpers write the bytes by hand, so
 * the tests compare against a fixed layout and not against what Save() happens to produce.
 * Loaded() turns a stream into a model, which the tests then examine field by field or save again.
 * The last test is about comparing and editing models in memory.
 */
#include "support/TestEnvironment.h"

#include <zusnmp/ChartProperties.h>

#include <gtest/gtest.h>

namespace {

using u16 = quint16;
using i32 = qint32;

void WriteItemRecord(zuStream& stream)
{
    stream << u16(0xFC09) << u16(5) << u16(9) << u16(12) << u16(255) << QString("In") << i32(0) << i32(1) << 1.5
           << 90.0;
    CAlarmResponse rising;
    rising.m_strPagerText = "page me";
    // The falling alarm's response comes first, so the pager text has to turn up in the rising
    // one.
    CAlarmResponse().Save(stream);
    rising.Save(stream);
    stream << QString("Traffic/In") << i32(1) << QString("bit/s") << u16(2) << QString("i=3") << QString("j=4")
           << i32(0);
}

// The parameters let a test put the line widths out of range; the defaults are within it and come
// back unchanged.
QByteArray CurrentStream(u16 lineWidth2D = 2, u16 lineWidth3D = 7)
{
    zuStream2 stream;
    stream << u16(0xFC08) << u16(5) << QString("Traffic") << u16(15) << u16(30) << u16(25) << u16(3) << u16(0)
           << u16(1);
    WriteItemRecord(stream);
    stream << lineWidth2D << lineWidth3D << i32(0) << u16(8) << u16(1) << i32(6) << i32(2) << i32(2) << 250.0;
    // Differing numbers make swapped fields show. In 21, 41, 1, 2 the gap comes before the
    // transparency: gap 1, transparency 2.
    for (const i32 number : {21, 41, 1, 2, 22, 42, 3, 1, 23, 43, 5, 3, 24, 44, 2, 25, 46, 9})
        stream << number;
    return stream.Detach();
}

QByteArray OldStream(u16 version, u16 type, u16 threeD, u16 alternate)
{
    zuStream2 stream;
    stream << u16(0xFC08) << version << QString("Old") << u16(15) << u16(0) << threeD << alternate << u16(60) << u16(20)
           << type << u16(1) << u16(0) << u16(3) << i32(1) << u16(4) << u16(0) << u16(1);
    // Version 3 ends before these fields, so a model loaded from it has to keep its defaults for
    // them.
    if (version > 3)
        stream << i32(7) << i32(1) << i32(0) << 5.0;
    return stream.Detach();
}

CChartProperties Loaded(const QByteArray& bytes)
{
    zuStream2 stream(bytes);
    CChartProperties chart;
    EXPECT_TRUE(chart.Load(stream));
    // Bytes left over would mean that a field was skipped or read too short.
    EXPECT_TRUE(stream.AtEnd());
    return chart;
}

// The form in which an MFC archive introduces a class: 0xFFFF, the schema, then the length of the
// name and its letters without a closing zero.
void WriteClassTag(CArchive& archive, const QByteArray& name, u16 schema)
{
    archive << u16(0xFFFF) << schema << u16(name.size());
    archive.Write(name.data(), name.size());
}

/// A chart with one item, both of a schema below 5.
QByteArray OldArchive(u16 schema)
{
    QByteArray bytes;
    CArchive archive(bytes, CArchive::Store);
    WriteClassTag(archive, "CChartProperties", schema);
    archive << QString("Old") << u16(15) << u16(0) << u16(1) << u16(0) << u16(60) << u16(20) << u16(0) << u16(1)
            << u16(1);

    WriteClassTag(archive, "CChItPr", schema);
    archive << u16(4) << u16(5) << u16(6) << QString("a+b") << i32(1) << i32(0) << 1.0 << 2.0 << i32(1) << i32(0)
            << i32(0) << i32(1) << QString("mail") << QString() << QString("16") << QString("run");
    // Newer schemas have fields in the middle of the record, so the conditions follow the stored
    // order. Merging those that are alike would move fields.
    if (schema >= 1)
        archive << QString("sum");
    if (schema >= 2)
        archive << i32(1);
    if (schema >= 1)
        archive << QString("units");
    if (schema >= 2)
        archive << u16(1) << QString("i=1");
    if (schema >= 3)
        archive << i32(1) << QString("comment");
    if (schema >= 4)
        archive << i32(0);

    // From here on the fields belong to the chart again, whose later ones follow its items.
    if (schema >= 1)
        archive << u16(3);
    if (schema >= 2)
        archive << i32(1) << u16(4) << u16(0);
    if (schema >= 3)
        archive << u16(1);
    if (schema >= 4)
        archive << i32(7) << i32(1) << i32(0) << 5.0;
    return bytes;
}

} // namespace

TEST(ChartStream, IsReadFieldByFieldAndWrittenBackUnchanged)
{
    const CChartProperties chart = Loaded(CurrentStream());
    EXPECT_EQ(chart.m_strTitle, "Traffic");
    EXPECT_EQ(std::tuple(chart.m_nPollInterval, chart.m_nSamplesPerPage, chart.m_nChartType, chart.m_bGradient),
              std::tuple(30, 25, ChartType::Stack3D, false));
    EXPECT_EQ(std::tuple(chart.m_nPageSize, chart.m_nFirstItem, chart.m_nLargestItems, chart.m_dScaleTo),
              std::tuple(8, 1, 6, 250.0));
    EXPECT_EQ(chart.m_Columns3D, (Chart3DSettings{.nDepth = 21, .nAngle = 41, .nTransparency = 2, .nGap = 1}));
    EXPECT_EQ(std::tuple(chart.m_Stack3D.nDepth, chart.m_Alternate3D.nDepth, chart.m_nLineDepth, chart.m_nPieAngle,
                         chart.m_nColumnGap),
              std::tuple(22, 23, 24, 46, 9));

    ASSERT_EQ(chart.ItemCount(), 1);
    const CChItPr& item = *chart.m_Items[0];
    EXPECT_EQ(std::tuple(item.m_nColor, item.m_nPatternColor, item.m_nHatch), std::tuple(9, 12, 255));
    EXPECT_EQ(std::tuple(item.m_bFallingAlarm, item.m_bRisingAlarm, item.m_dRisingThreshold, item.m_bChecked),
              std::tuple(false, true, 90.0, false));
    EXPECT_EQ(item.m_RisingResponse.m_strPagerText, "page me");
    EXPECT_EQ(item.m_strSource, "Traffic/In");
    EXPECT_EQ(item.m_IndexValues, (QStringList{"i=3", "j=4"}));

    zuStream2 saved;
    EXPECT_TRUE(chart.Save(saved));
    // Equal bytes also cover the fields that are not compared one by one above.
    EXPECT_EQ(saved.Detach(), CurrentStream());
}

TEST(ChartStream, ConvertsOldVersionsAndBoundsLineWidths)
{
    using enum ChartType;
    const struct {
        const char* name;
        u16 old, threeD, alternate;
        ChartType type;
    } cases[] = {
        {"alternating columns in depth", 0, 1, 1, Alternate3D},
        {"columns in depth", 0, 1, 0, Columns3D},
        {"flat columns that cannot alternate", 0, 0, 1, Columns2D},
        {"a pie, always in depth", 1, 0, 0, Pie3D},
        {"lines, always flat", 2, 1, 0, Lines2D},
        {"an unknown type", 3, 1, 1, Columns2D},
    };
    // The old type alone does not decide: 0 with both flags gives Alternate3D, 0 with depth alone
    // Columns3D, and 0 with alternation alone stays flat.
    for (const auto& [name, old, threeD, alternate, type] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Loaded(OldStream(4, old, threeD, alternate)).m_nChartType, type) << old;
    }

    const CChartProperties v4 = Loaded(OldStream(4, 0, 0, 0));
    EXPECT_EQ(std::tuple(v4.m_nPollInterval, v4.m_nLargestItems, v4.m_bShowAll, v4.m_dScaleTo),
              std::tuple(60, 7, false, 5.0));
    // Without the last four fields, 10, true and 100 are the defaults, where version 4 gave 7,
    // false and 5.
    const CChartProperties v3 = Loaded(OldStream(3, 0, 0, 0));
    EXPECT_EQ(std::tuple(v3.m_nPageSize, v3.m_nLargestItems, v3.m_bShowAll, v3.m_dScaleTo),
              std::tuple(4, 10, true, 100.0));

    // A width out of range becomes the upper bound, even from below: 0 turns into 10, not 1.
    EXPECT_EQ(Loaded(CurrentStream(0, 200)).m_nLineWidth2D, 10);
    EXPECT_EQ(Loaded(CurrentStream(11, 200)).m_nLineWidth2D, 10);
    EXPECT_EQ(Loaded(CurrentStream(0, 200)).m_nLineWidth3D, 10);
}

TEST(ChartStream, ForeignOrCutOffLeavesTheModelAlone)
{
    const QByteArray whole = CurrentStream();
    // Turns the leading 0xFC08 into 0xFC09, the mark of an item, so the stream is whole but of
    // another kind.
    QList<QByteArray> damaged{"\x09" + whole.mid(1)};
    // Cuts the stream at each length from nothing to one byte short, so that loading breaks off
    // within every field.
    for (qsizetype size = 0; size < whole.size(); ++size)
        damaged << whole.first(size);
    for (const QByteArray& bytes : damaged) {
        zuStream2 stream(bytes);
        CChartProperties chart;
        EXPECT_FALSE(chart.Load(stream)) << bytes.size();
        // The comparison ignores the title, which is therefore tested apart. Loading straight into
        // the model would leave "Traffic" there after a late cut.
        EXPECT_TRUE(chart == CChartProperties() && chart.m_strTitle.isEmpty());
    }
}

TEST(ChartArchive, KeepsAllThatTheStreamKeeps)
{
    const CChartProperties chart = Loaded(CurrentStream());
    QByteArray bytes;
    CArchive(bytes, CArchive::Store).WriteObject(&chart);
    WriteFile(ScratchPath("model"), bytes);
    const auto read = CChartProperties::LoadChartProperties(ScratchPath("model"));
    ASSERT_TRUE(read);
    zuStream2 saved;
    read->Save(saved);
    // Compared as saved bytes, because == would overlook a lost title or description.
    EXPECT_EQ(saved.Detach(), CurrentStream());

    WriteFile(ScratchPath("model"), bytes.chopped(1));
    EXPECT_FALSE(CChartProperties::LoadChartProperties(ScratchPath("model")));
}

TEST(ChartArchive, ReadsEveryOldSchema)
{
    for (u16 schema = 0; schema < 5; ++schema) {
        SCOPED_TRACE(schema);
        QByteArray bytes = OldArchive(schema);
        CArchive archive(bytes, CArchive::Load);
        const auto chart = archive.ReadObject<CChartProperties>();
        EXPECT_EQ(archive.Remaining(), 0);
        EXPECT_EQ(chart->m_nChartType, ChartType::Columns3D);
        // Schema 0 stores no line width and gets 1; the others store 3.
        EXPECT_EQ(chart->m_nLineWidth2D, schema == 0 ? 1 : 3);
        EXPECT_EQ(chart->m_nLargestItems, schema == 4 ? 7 : 10);

        const CChItPr& item = *chart->m_Items.at(0);
        // Schema 0 has the expression itself as its source, and the later field "sum" takes its
        // place from schema 1 on.
        EXPECT_EQ(item.m_strSource, schema == 0 ? "a+b" : "sum");
        // Schema 1 stores no flag for the kind of source and does not count as an expression.
        // Schema 0 does with "a+b", and the later ones store a 1.
        EXPECT_EQ(item.IsExpression(), schema != 1);
        EXPECT_EQ(item.m_strDescription, schema == 0 ? "<Your description goes here>" : "units");
        EXPECT_EQ(item.m_bChecked, schema < 4);
        // An old item stores one response, which has to serve both alarms.
        EXPECT_EQ(item.m_RisingResponse, item.m_FallingResponse);
        EXPECT_EQ(item.m_RisingResponse.m_strCommandLine, "run");
        EXPECT_EQ(item.m_RisingResponse.m_strLogComment, schema >= 3 ? "comment" : "");
    }
}

TEST(ChartModel, TellsLooksFromMeaning)
{
    const CChartProperties chart = Loaded(CurrentStream());
    CChartProperties copy = chart;
    copy.m_strTitle = "Other";
    copy.m_Items[0]->m_strDescription = "other";
    // Title and description are looks, so models that differ just in them are equal.
    EXPECT_TRUE(copy == chart);

    copy.m_Items[0]->m_dRisingThreshold = 91;
    EXPECT_FALSE(copy == chart);
    // A threshold matters to ==, but not to ItemValuesDifferent(), which reacts to the renamed
    // source below.
    EXPECT_FALSE(chart.ItemValuesDifferent(copy.m_Items));

    // Names are matched by case, so this renames nothing.
    copy.RenameExpressions("traffic/in", "Wrong");
    EXPECT_FALSE(chart.ItemValuesDifferent(copy.m_Items));
    copy.RenameExpressions("Traffic/In", "Renamed");
    EXPECT_TRUE(chart.ItemValuesDifferent(copy.m_Items));

    // The kind must match as well as the name.
    EXPECT_EQ(copy.DeleteItems(ChartItemKind::MibObject, "Renamed"), 0);
    EXPECT_EQ(copy.DeleteItems(ChartItemKind::Expression, "Renamed"), 1);
    // The copy has items of its own, so deleting one there leaves the original complete.
    EXPECT_EQ(chart.ItemCount(), 1);
}
