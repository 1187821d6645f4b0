/*
 * Loads the stages and the stage groups of the route map, one Param for each row in file order.
 * Both loaders hand a list of allowed headings to a TableReader and convert cell by cell, so the
 * first malformed cell ends the load with a TableError. Neither looks at the other's table:
 * whether a group's stage names exist is not checked here, and group rows carry their place so
 * that a later check can report it.
 */
#include "data/tables/route_tables.h"

#include "data/tables/table_reader.h"
#include "engine/core/strings.h"

namespace {

// "place/variant, place/variant".
std::vector<DO_Excel_RootMapOne::StageMapObjIDs> backgrounds(const TableCell& cell) {
    std::vector<DO_Excel_RootMapOne::StageMapObjIDs> pairs;
    for (const TableCell& entry : cell.entries(',')) {
        const auto ids = entry.entries('/');
        // "3/1" gives ID1 3 and ID2 1; "3" and "3/1/2" both throw, with the entry quoted in the
        // message.
        if (ids.size() != 2) entry.fail("is not a place/variant pair such as 3/1");
        // A blank half throws instead of reading as 0.
        pairs.push_back({ids[0].required().integer(), ids[1].required().integer()});
    }
    return pairs;
}

} // namespace

std::string DO_Excel_RootMapOne::StageMapObjIDs::ToString() const {
    return "ID12:" + engine::toText(ID1) + ',' + engine::toText(ID2);
}

DO_Excel_RootMapOne DO_Excel_RootMapOne::load(const TableSource& source) {
    TableReader row(source,
                    {"MRSOneMapIntID", "MRSOneMapStrID", "Type2", "Type1", "ZukanID", "Coin_s", "Item_s",
                     "Skill_s", "IcoSP", "IcoColor", "IcoScale", "StageMapObjID", "EnemyGroupIDList"});
    DO_Excel_RootMapOne table;
    while (row.next()) {
        // Both ids must be filled, and each must be unique within its own column. A blank IcoScale
        // reads as 1, the other blank numbers as 0.
        table.param.push_back({
            .MRSOneMapIntID = row.key("MRSOneMapIntID").integer(),
            .MRSOneMapStrID = row.key("MRSOneMapStrID").word(),
            .Type2 = row["Type2"].word(),
            .Type1 = row["Type1"].word(),
            .ZukanID = row["ZukanID"].integer(),
            .Coin_s = row["Coin_s"].number(),
            .Item_s = row["Item_s"].number(),
            .Skill_s = row["Skill_s"].number(),
            .IcoScale = row["IcoScale"].number(1),
            .StageMapObjID = backgrounds(row["StageMapObjID"]),
            .IcoSP = row["IcoSP"].word(),
            .IcoColor = row["IcoColor"].color(),
            .EnemyGroupIDList = row["EnemyGroupIDList"].integers(),
        });
    }
    return table;
}

DO_Excel_RootMapGroup DO_Excel_RootMapGroup::load(const TableSource& source) {
    TableReader row(source, {"GroupID", "Bonasu", "MinLV", "FieldGroup", "ParentTypeA", "MRSOneMapStrID",
                             "isNext", "isNotALL", "NGID1", "NGID2", "NGID3"});
    DO_Excel_RootMapGroup table;
    while (row.next()) {
        // ParentTypeA and MRSOneMapStrID are required, which is what keeps those lists from being
        // empty. A blank isNext reads as true, so only a written 0 turns it off.
        table.param.push_back({
            .GroupID = row.key("GroupID").integer(),
            .Bonasu = row["Bonasu"].integer(),
            .MinLV = row["MinLV"].integer(),
            .FieldGroup = row["FieldGroup"].word(),
            .ParentTypeA = row["ParentTypeA"].required().words(),
            .NGID1 = row["NGID1"].integers(),
            .NGID2 = row["NGID2"].integers(),
            .NGID3 = row["NGID3"].integers(),
            .MRSOneMapStrID = row["MRSOneMapStrID"].required().words(),
            .isNext = row["isNext"].flag(true),
            .isNotALL = row["isNotALL"].integer(),
            .place = row.place(),
        });
    }
    return table;
}
