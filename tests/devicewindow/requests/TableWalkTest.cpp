#include "model/requests/TableWalk.h"
#include "devicewindow/requests/SnmpTableData.h"
#include "support/RequestObjects.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const CMibNodeArray Columns{ColumnObject("first", "1.3.9.1.1"), ColumnObject("second", "1.3.9.1.2")};

SnmpVarBind Number(const QString& oid, int number = 0)
{
    return Binding(oid, AsnAny::Integer(number));
}

TEST(TableWalk, EndsWhenNoColumnGoesOn)
{
    const std::map<std::string, SnmpVarBindList> replies{
        {"a sibling whose number begins alike", {Number("1.3.9.1.10.6"), Number("1.3.9.1.20.6")}},
        {"the end of the MIB", {Number("1.3.9.1.2.1"), Binding("1.3.9.1.2.6", AsnAny::Empty(AsnType::EndOfMibView))}},
        {"the same row again", {Number("1.3.9.1.1.5"), Number("1.3.9.1.2.5")}},
        {"an earlier row", {Number("1.3.9.1.1.4.9"), Number("1.3.9.1.2.4.9")}},
        {"no bindings", {}}};
    for (const auto& [what, reply] : replies) {
        TableWalk walk(Columns, TableWalk::End::WithLastColumn);
        ASSERT_TRUE(walk.TakeRow({Number("1.3.9.1.1.5"), Number("1.3.9.1.2.5")}));
        EXPECT_FALSE(walk.TakeRow(reply)) << what;
    }
}

TEST(TableWalk, AHoleInTheFirstColumnLosesNoRow)
{
    TableWalk walk(Columns, TableWalk::End::WithLastColumn);
    const auto row = walk.TakeRow({Number("1.3.9.1.1.10", 1), Number("1.3.9.1.2.9", 2)});

    ASSERT_TRUE(row);
    EXPECT_EQ(row->cells, (std::vector<std::optional<AsnAny>>{std::nullopt, AsnAny::Integer(2)}));
    EXPECT_EQ(walk.BuildTableRowBindings(), (SnmpVarBindList{Binding("1.3.9.1.1.9"), Binding("1.3.9.1.2.9")}));
}

TEST(TableWalk, StopsATableThatNeverEndsAfterItsMostRows)
{
    constexpr int MaxRows = 3;
    TableWalk walk(Columns, TableWalk::End::WithLastColumn, MaxRows);
    const auto row = [](int index) {
        return SnmpVarBindList{Number(QString("1.3.9.1.1.%1").arg(index)), Number(QString("1.3.9.1.2.%1").arg(index))};
    };
    for (int index = 1; index <= MaxRows; ++index)
        ASSERT_TRUE(walk.TakeRow(row(index))) << index;
    EXPECT_FALSE(walk.CutShort());
    EXPECT_FALSE(walk.TakeRow(row(MaxRows + 1)));
    EXPECT_TRUE(walk.CutShort());

    walk.Restart();
    EXPECT_FALSE(walk.CutShort());
    EXPECT_TRUE(walk.TakeRow(row(1)));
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
    EXPECT_FALSE(table.AddColumns(pending));
}

TEST(SnmpTableData, EndsWithTheShortestColumnOtherThanTheUptime)
{
    CSnmpTable table(ScalarObject("entry", "1.3.9.1", MibType::TableEntry));
    for (const CMibNode& column : {Columns[0], Columns[1], ScalarObject("sysUpTime", "1.3.6.1.2.1.1.3.0")})
        table.AddColumn(column);
    CSnmpTableData data(table);
    const SnmpVarBind afterUptime = Number("1.3.6.1.2.1.1.4.0");

    EXPECT_TRUE(data.AddRow({Number("1.3.9.1.1.7.1", 10), Number("1.3.9.1.2.7.1", 20), afterUptime}));
    EXPECT_FALSE(data.AddRow({Number("1.3.9.1.1.8.1"), Number("1.3.9.1.3.7.1"), afterUptime}));
    EXPECT_EQ(data.Instances(), QStringList{"7.1"});
    EXPECT_EQ(data.Rows(), (QList<QStringList>{{"10", "20", ""}}));

    data.Reset();
    EXPECT_EQ(data.BuildBindings().front(), Binding("1.3.9.1.1"));
}

} // namespace
