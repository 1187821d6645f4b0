// Converts an enemy group from the compact form of a designer's sheet, which spends two lines on each group,
// into a row of the table. The game itself only reads converted rows.
#pragma once

#include "data/tables/enemy_group_table.h"

namespace Excel_MapEnemyGroup {

// One line of the sheet. On a group's second line some columns mean something else, as noted.
struct Param {
    int EnemyGroupID = 0; // ten times the group's id, plus any digit
    float MapWidth = 0;
    float MapSordPos = 0;
    float EnemyPos = 0;
    int ATKLV = 0;
    int HPLV = 0;
    int SPEEDLV = 0;
    int NKLV = 0;
    float EneScale = 0;   // second line: seconds between speed-ups
    int EneTimes = 0;     // second line: enemies that speed up
    int InitEneTimes = 0; // second line: the speed-up, in percent
    std::string Wave;     // the share beaten at each wave; second line: "bosses a wave,factor"
    float EAddTime1 = 0;
    int EAddTimes1 = 0;
    float EAddTime2 = 0;
    int EAddTimes2 = 0;
    // "name,numbers…" for each, or "ER", the rosters and four count ranges; second line: "warp,block".
    std::vector<std::string> Enemy;
    std::string SyutugenWariai; // the weight of each named enemy
    // "name,atk,hp,spe,nk|times,scale|MT,cell" for each, or "ER" and two count ranges; second line:
    // "warp,block", or the total of random bosses.
    std::vector<std::string> BOSS;
};

// Throws TableError for a cell that cannot be read.
DO_Excel_MapEnemyGroup::Param Set(const Param& line1, const Param& line2);

} // namespace Excel_MapEnemyGroup
