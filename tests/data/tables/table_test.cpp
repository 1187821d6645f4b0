/*
 * Checks the table loader through the tables that use it: how cells are cleaned up, how texts are
 * unescaped, how enemy entries and ranges are read, and where a fault is reported. Each table is
 * loaded from a text in memory under the name "t", which is why the places in the messages start
 * with it.
 */
#include "data/tables/enemy_group_table.h"
#include "data/tables/enemy_table.h"
#include "data/tables/item_table.h"
#include "data/tables/route_tables.h"
#include "data/tables/text_table.h"
#include "engine/core/strings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

template <class Table>
std::string failureOf(const char* text) {
    try {
        Table::load({"t", text});
    } catch (const TableError& error) {
        return error.what();
    }
    // A text that loads by mistake gives this word, which matches none of the expected places and
    // so shows up in the failure.
    return "loaded";
}

TEST(TableTest, ReadsWhatASpreadsheetWrites) {
    // Covers a byte order mark, Windows line ends, a comment line, a row of blank cells, padded
    // numbers, a quoted list, spare tabs and a last row that stops early. Columns may come in any
    // order, and Num2 fills the second place of NumA.
    const auto table = DO_Excel_Item::load({"t", "\xEF\xBB\xBFName\tNote\tItemID\tNum2\tOK_MRSType12\r\n"
                                                 "# Swords\r\n\t\t\r\n"
                                                 "剣\tany text\t 7 \t-1.5\t\"森, 洞窟\"\t\t\r\n"
                                                 "剣\t\t8"});
    ASSERT_EQ(table.param.size(), 2U);
    const auto& row = table.param[0];
    EXPECT_EQ(row.ItemID, 7);
    EXPECT_EQ(row.NumA, (std::vector<float>{0, -1.5f, 0, 0, 0}));
    EXPECT_EQ(row.OK_MRSType12Hash, (std::vector{engine::textHash("森"), engine::textHash("洞窟")}));
    EXPECT_EQ(row.NameHash, table.param[1].NameHash);
}

TEST(TableTest, TextsKeepTheirBlanksAndQuotes) {
    // A backslash and n in the cell become a line break, and a doubled backslash becomes a single
    // one. Quotes are stripped where they wrap the whole cell with inner ones doubled, so "A" or
    // "B" keeps its own.
    const auto table = DO_Excel_Localize::load({"t", "key\tja\ten\tde\n"
                                                     "a\\nb\t x\\\\n \t\"say \"\"hi\"\"\"\t\"A\" or \"B\"\n"
                                                     "a\\nb\tagain"});
    const auto& row = table.param.at(0);
    EXPECT_EQ(row.KEY, "a\nb");
    EXPECT_EQ(row.texts[0], " x\\n ");
    EXPECT_EQ(row.texts[1], "say \"hi\"");
    EXPECT_EQ(row.texts[10], "\"A\" or \"B\"");
    // A repeated key is recorded with its place and does not stop the load.
    EXPECT_EQ(table.repeatedRows().at(0)->place, "t:3");
}

TEST(TableTest, AFaultNamesFileLineAndColumn) {
    using Groups = DO_Excel_MapEnemyGroup;
    const std::pair<std::string, const char*> cases[] = {
        {failureOf<DO_Excel_Item>(""), "t:0:1: "},
        {failureOf<DO_Excel_Item>("ItemID\tNmae\n"), "t:1:2 (Nmae)"},
        {failureOf<DO_Excel_Item>("ItemID\tName\tLV\n#\n1\ta\t1.5"), "t:3:3 (LV)"},
        {failureOf<DO_Excel_Item>("ItemID\tName\n7\ta\n007\tb"), "t:3:1 (ItemID)"},
        {failureOf<DO_Excel_Item>("ItemID\tName\n7"), "t:2:2 (Name)"},
        {failureOf<DO_Excel_Item>("ItemID\tName\n7\ta\tb"), "t:2:3: "},
        {failureOf<DO_Excel_Enemy>("Name\na\na"), "t:3:1 (Name)"},
        {failureOf<DO_Excel_Enemy>("Name\tCol\na\tFFF"), "t:2:2 (Col)"},
        {failureOf<Groups>("EnemyGroupID\tNEneA\n1\ta, hp=3"), "t:2:2 (NEneA)"},
        {failureOf<Groups>("EnemyGroupID\tWaveBossSumBaseAddTimes\n1\t4-2"), "t:2:2"},
        {failureOf<DO_Excel_RootMapOne>("MRSOneMapIntID\tMRSOneMapStrID\tStageMapObjID\n1\ta\t3"), "t:2:3"},
    };
    for (const auto& [message, start] : cases)
        EXPECT_TRUE(message.starts_with(start)) << message << " should start with " << start;
}

TEST(TableTest, ReadsTheEntriesAndRangesOfAnEnemyGroup) {
    const auto group =
        DO_Excel_MapEnemyGroup::load(
            {"t", "EnemyGroupID\tERAddRangeTimesList_Normal\tNEneA\tLEneA\tERLastBossSumBaseAddTimes\n"
                  "1\t2-4;;1,2-3\tbat, SW=3, Pos=5; slime\tking, hp=300, Sca=1.5\t5-7"})
            .param.at(0);
    const auto& ranges = group.ERAddRangeTimesList_Normal;
    // The blank between the semicolons keeps its place as an empty range, and the missing fourth
    // entry is filled up as empty.
    ASSERT_TRUE(ranges.size() == 4 && ranges[0] && !ranges[1] && ranges[2] && !ranges[3]);
    // A range is stored as its start and its width, so 2-4 becomes 2 and 2. Standing alone it goes
    // to cga and cgar, while 1,2-3 fills cg with 1 and ca and car with 2 and 1.
    EXPECT_EQ(std::tuple(ranges[0]->cga, ranges[0]->cgar, ranges[0]->cg), std::tuple(2, 2, 0));
    EXPECT_EQ(std::tuple(ranges[2]->cg, ranges[2]->cgr, ranges[2]->ca, ranges[2]->car),
              std::tuple(1, 0, 2, 1));
    EXPECT_EQ(std::tuple(group.NEneA.at(0).SW, group.NEneA[0].Pos, group.NEneA.at(1).name),
              std::tuple(3.0f, 5, "slime"));
    // The king's atk is not in the text, so 100 is its default.
    EXPECT_EQ(std::tuple(group.LEneA.at(0).hp, group.LEneA[0].atk, group.LEneA[0].Sca),
              std::tuple(300.0f, 100.0f, 1.5f));

    std::set<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(group.ERLastBossSumBaseAddTimes.Get());
    // Both ends of 5-7 can be drawn.
    EXPECT_EQ(drawn, (std::set{5, 6, 7}));
}

} // namespace
