// The rows from which the route map is put together: its stages (tables/stages.tsv) and the runs of
// stages that are laid down as one group (tables/stage_groups.tsv).
#pragma once

#include "data/tables/table_source.h"
#include "engine/core/color.h"

#include <string>
#include <vector>

struct DO_Excel_RootMapOne {
    // A battle background: the place and its variant.
    struct StageMapObjIDs {
        int ID1 = 0;
        int ID2 = 0;

        std::string ToString() const;
        friend bool operator==(const StageMapObjIDs&, const StageMapObjIDs&) = default;
    };

    struct Param {
        int MRSOneMapIntID = 0;
        std::string MRSOneMapStrID;
        std::string Type2;
        std::string Type1;
        int ZukanID = 0; // its entry in the collection book
        float Coin_s = 0;
        float Item_s = 0;
        float Skill_s = 0;
        float IcoScale = 1;
        std::vector<StageMapObjIDs> StageMapObjID;
        std::string IcoSP; // the icon's picture
        engine::Color IcoColor;
        std::vector<int> EnemyGroupIDList;
    };

    std::vector<Param> param;

    // Throws TableError.
    static DO_Excel_RootMapOne load(const TableSource& source = TableSource::asset("tables/stages.tsv"));
};

struct DO_Excel_RootMapGroup {
    struct Param {
        int GroupID = 0;
        int Bonasu = 0; // which candidate lists it joins
        int MinLV = 0;
        std::string FieldGroup;
        std::vector<std::string> ParentTypeA; // the stage types that it may follow; never empty
        // Choices for each forced successor.
        std::vector<int> NGID1;
        std::vector<int> NGID2;
        std::vector<int> NGID3;
        std::vector<std::string> MRSOneMapStrID; // its stages in order; never empty
        bool isNext = true;                      // the map may grow below it
        int isNotALL = 0;  // 1: only groups that name their parents may follow; 2: the successors are forced
        std::string place; // "file:line", for the faults that show only beside the stages
    };

    std::vector<Param> param;

    // Throws TableError.
    static DO_Excel_RootMapGroup
    load(const TableSource& source = TableSource::asset("tables/stage_groups.tsv"));
};
