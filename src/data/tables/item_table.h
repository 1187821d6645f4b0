// The rows of tables/items.tsv: equipment, stones, skills and rings. docs/authoring-content.md explains
// each column.
#pragma once

#include "data/tables/table_source.h"

#include <string>
#include <vector>

struct DO_Excel_Item {
    struct Param {
        int ItemID = 0;
        int TypeID = 0;   // kind band plus sub-type
        int NameHash = 0; // shared by all levels of one kind
        std::string Name; // Japanese, and the key of the item text table
        int LV = 0;
        int Seigen = 0; // restriction noted in the effect text: 1 one at a time, 2 only the largest applies
        std::vector<float> NumA; // effect numbers, at most five
        int BLV = 0;             // box level, shown as rarity; 0 or less is never drawn
        float ReKakuritu = 0;    // chance that a box holds a skill in its place
        int AkuseSlot = 0;       // weapon skill slots
        float ShopCost_s = 0;
        int NoShop = 0;                     // above 0 it is sold in shops; 0 only drops
        std::vector<int> OK_MRSType12Hash;  // stage types that it drops on; empty for all
        std::vector<int> OFF_MRSType12Hash; // stage types that it never drops on
        std::vector<int> ParentHaveCheckA;  // items that boxes give first
        std::string SP;                     // the icon's picture; may be empty
    };

    std::vector<Param> param;

    // Throws TableError.
    static DO_Excel_Item load(const TableSource& source = TableSource::asset("tables/items.tsv"));
};
