/*
 * Checks how a table is read row by row with GETNEXT: when a walk ends, how it copes with holes,
 * which bounds cut it short, and how columns are gathered and rows turned into texts. A TableWalk
 * takes one reply per row, decides whether the row belongs to the table, and builds the next
 * request from the row it accepted. CSnmpTable collects the columns, and CSnmpTableData keeps the
 * cells and instances of the rows it accepts.
 */
#include "model/requests/TableWalk.h"
#include "devicewindow/requests/SnmpTableData.h"
#include "support/RequestObjects.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const CMibNodeArray Columns{ColumnObject("first", "1.3.9.1.1"), ColumnObject("second", "1.3.9.1.2")};
// Round numbers make the memory test easy to follow: a row of two plain cells costs 120.
constexpr RowCost Cost{.row = 100, .cell = 10};

SnmpVarBind Number(const QString& oid, int number = 0)
{
    return Binding(oid, AsnAny::Integer(number));
}

TEST(TableWalk, EndsWhenNoColumnGoesOn)
{
    // Each reply follows row 5 and must end the walk for its own reason. 1.3.9.1.10 begins with
    // the characters of 1.3.9.1.1 but is another subtree, so OIDs have to be compared by their
    // numbers. Row 5 again would repeat for ever, and 4.9 sorts before 5 although it is longer.
    const std::map<std::string, SnmpVarBindList> replies{
        {"a sibling whose number begins alike", {Number("1.3.9.1.10.6"), Number("1.3.9.1.20.6")}},
        {"the end of the MIB", {Number("1.3.9.1.2.1"), Binding("1.3.9.1.2.6", AsnAny::Empty(AsnType::EndOfMibView))}},
        {"the same row again", {Number("1.3.9.1.1.5"), Number("1.3.9.1.2.5")}},
        {"an earlier row", {Number("1.3.9.1.1.4.9"), Number("1.3.9.1.2.4.9")}},
        {"no bindings", {}}};
    for (const auto& [what, reply] : replies) {
        // Every case starts a new walk, since the reply before it has ended the last one.
        TableWalk walk(Columns, TableWalk::End::WithLastColumn, Cost);
        ASSERT_TRUE(walk.TakeRow({Number("1.3.9.1.1.5"), Number("1.3.9.1.2.5")}));
        EXPECT_FALSE(walk.TakeRow(reply)) << what;
    }
}

TEST(TableWalk, AHoleInTheFirstColumnLosesNoRow)
{
    TableWalk walk(Columns, TableWalk::End::WithLastColumn, Cost);
    // The columns answer with rows 10 and 9. The lower one, 9, is the row taken, and the first
    // column has no cell in it.
    const auto row = walk.TakeRow({Number("1.3.9.1.1.10", 1), Number("1.3.9.1.2.9", 2)});

    ASSERT_TRUE(row);
    EXPECT_EQ(row->cells, (std::vector<std::optional<AsnAny>>{std::nullopt, AsnAny::Integer(2)}));
    // Both columns go on from row 9, not from what each answered. Row 10 of the first column is
    // thereby answered again and not lost.
    EXPECT_EQ(walk.BuildTableRowBindings(), (SnmpVarBindList{Binding("1.3.9.1.1.9"), Binding("1.3.9.1.2.9")}));
}

SnmpVarBindList Row(int index, const AsnAny& second = AsnAny::Integer(0))
{
    return {Number(QString("1.3.9.1.1.%1").arg(index)), Binding(QString("1.3.9.1.2.%1").arg(index), second)};
}

TEST(TableWalk, StopsATableThatNeverEndsAfterItsMostRows)
{
    constexpr int MaxRows = 3;
    TableWalk walk(Columns, TableWalk::End::WithLastColumn, Cost, MaxRows);
    for (int index = 1; index <= MaxRows; ++index)
        ASSERT_TRUE(walk.TakeRow(Row(index))) << index;
    // Reaching the bound is not yet being cut short, as the table may end right there. Only a
    // further row sets the bound, and that row is not counted.
    EXPECT_FALSE(walk.CutShort());
    EXPECT_FALSE(walk.TakeRow(Row(MaxRows + 1)));
    EXPECT_EQ(walk.CutShort(), WalkBound::Rows);
    EXPECT_EQ(walk.RowCount(), MaxRows);

    walk.Restart();
    EXPECT_FALSE(walk.CutShort());
    // Row 1 lies before the last row taken, so Restart must have cleared the position as well as
    // the count and the bound.
    EXPECT_TRUE(walk.TakeRow(Row(1)));
}

TEST(TableWalk, StopsOnceItsRowsTakeTheMostMemoryCountingTheirTexts)
{
    // A row of numbers costs 100 + 2 * 10; a text of 30 bytes adds 60, and an OID of 5 steps 40.
    const std::vector<std::pair<AsnAny, int>> values{{AsnAny::Integer(7), 120},
                                                     {AsnAny::OctetString(QByteArray(30, 'x')), 180},
                                                     {AsnAny::ObjectIdentifier({1, 3, 6, 1, 4}), 160}};
    for (const auto& [value, rowBytes] : values) {
        constexpr int Rows = 10;
        // The budget fits ten rows exactly. Counting too much would refuse the tenth, counting too
        // little would admit the eleventh.
        TableWalk walk(Columns, TableWalk::End::WithLastColumn, Cost, MaxWalkRows, qint64(Rows) * rowBytes);
        for (int index = 1; index <= Rows; ++index)
            ASSERT_TRUE(walk.TakeRow(Row(index, value))) << index;
        EXPECT_EQ(walk.Bytes(), qint64(Rows) * rowBytes);
        EXPECT_FALSE(walk.TakeRow(Row(Rows + 1, value)));
        EXPECT_EQ(walk.CutShort(), WalkBound::Memory);
        EXPECT_EQ(walk.RowCount(), Rows);
    }
    EXPECT_EQ(DescribeWalkBound(WalkBound::Memory, 10),
              "stopped at 10 rows, as many as fit in the 512 MB that the rows of a table may take");
}

TEST(SnmpTable, TakesOnlyItsOwnOpenColumns)
{
    CMibNode fixedRow = Columns[0];
    fixedRow.m_instance = "3";
    CMibNodeList pending{Columns[0], ColumnObject("other", "1.3.9.10.1"), Columns[1], Columns[0], fixedRow};
    CSnmpTable table(ScalarObject("entry", "1.3.9.1", MibType::TableEntry));

    EXPECT_TRUE(table.AddColumns(pending));
    EXPECT_EQ(table.Columns().size(), 2U);
    EXPECT_EQ(table.FindColumn("second[i]"), 1);
    EXPECT_EQ(pending.size(), 2U);
    // Nothing that is left fits, and the result says so.
    EXPECT_FALSE(table.AddColumns(pending));
}

TEST(SnmpTableData, EndsWithTheShortestColumnOtherThanTheUptime)
{
    CSnmpTable table(ScalarObject("entry", "1.3.9.1", MibType::TableEntry));
    for (const CMibNode& column : {Columns[0], Columns[1], ScalarObject("sysUpTime", "1.3.6.1.2.1.1.3.0")})
        table.AddColumn(column);
    CSnmpTableData data(table);
    // A GETNEXT on the uptime leads to the object after it. That must not end the table, so the
    // cell is just left empty.
    const SnmpVarBind afterUptime = Number("1.3.6.1.2.1.1.4.0");

    EXPECT_TRUE(data.AddRow({Number("1.3.9.1.1.7.1", 10), Number("1.3.9.1.2.7.1", 20), afterUptime}));
    // The first column goes on to 8.1, but the second has run into 1.3.9.1.3, so the whole row is
    // refused.
    EXPECT_FALSE(data.AddRow({Number("1.3.9.1.1.8.1"), Number("1.3.9.1.3.7.1"), afterUptime}));
    EXPECT_EQ(data.Instances(), QStringList{"7.1"});
    EXPECT_EQ(data.Rows(), (QList<QStringList>{{"10", "20", ""}}));

    // After a reset the request starts again from the bare column OID instead of the last
    // instance.
    data.Reset();
    EXPECT_EQ(data.BuildBindings().front(), Binding("1.3.9.1.1"));
}

} // namespace
