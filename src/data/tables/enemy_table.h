// The rows of tables/enemies.tsv. An enemy's numeric id is its position in the table.
#pragma once

#include "data/tables/table_source.h"
#include "engine/core/color.h"

#include <string>
#include <vector>

struct DO_Excel_Enemy {
    struct Param {
        std::string Name;
        int HP = 0;
        int ATK = 0;
        int MT = 0; // movement code
        int SPEED = 0;
        float NK = 0; // knock-back resistance
        float SCALE = 1;
        int AT = 0;  // attack code
        int USE = 0; // use of the ranged attack
        // The ER_ fields say where and how it joins a group of random enemies.
        std::vector<std::string> ER_MAP;
        float ER_Times = 1;
        int ER_Max = 0;
        int ER_LV = 0;
        int ER_H = 0;
        int ER_MinLV = 0;
        int ER_MaxLV = 0;
        int ER_FA = 0; // forced-add group, 0 for none
        int ER_G = 0;
        std::string SP; // the picture
        engine::Color Col;
    };

    std::vector<Param> param;

    // Throws TableError.
    static DO_Excel_Enemy load(const TableSource& source = TableSource::asset("tables/enemies.tsv"));
};
