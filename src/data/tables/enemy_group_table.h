// The rows of tables/enemy_groups.tsv: the field, the enemies and the waves of one kind of battle.
#pragma once

#include "data/tables/rand_range.h"
#include "data/tables/table_source.h"

#include <optional>
#include <string>
#include <vector>

// A normal enemy of a fixed group. -1 leaves the enemy's own value.
struct NEne {
    std::string name;
    int MT = -1;
    float Sca = -1; // in percent
    int Pos = -1;   // spawn cell
    float AddWarp = -1;
    float BlockNK_s = -1;
    float SW = 1; // its weight among the group's enemies
};

// A last boss of a fixed group. -1 leaves the enemy's own value.
struct LEne {
    std::string name;
    // In percent of the enemy's own.
    float atk = 100;
    float hp = 100;
    float spe = 100;
    float nk = 100;
    int Times = 1;
    float Sca = 1; // a factor
    int MT = -1;
    int Pos = -1;
    float AddWarp = -1;
    float BlockNK_s = -1;
};

struct DO_Excel_MapEnemyGroup {
    struct Param {
        // How many ground, air and ground-or-air enemy types to pick: each a base and a random extra.
        struct GroundAirTiems {
            int cg = 0;
            int cgr = 0;
            int ca = 0;
            int car = 0;
            int cga = 0;
            int cgar = 0;
        };

        static constexpr std::size_t kNormalRanges = 4;
        static constexpr std::size_t kBossRanges = 2;

        int EnemyGroupID = 0;
        float MapWidth = 1;
        float MapSordPos = 0.5f;
        float EnemyPos = 0;
        int ATKLV = 0;
        int HPLV = 0;
        int SPEEDLV = 0;
        int NKLV = 0;
        float EneScale = 1;
        int MapBaseEneTimes = 0;
        int InitEneTimes = 0;
        float EnemySpeedX_Time = 0;
        int EnemySpeedX_EnemyTimes = 0;
        float EnemySpeedX_Speedx = 0;
        float EneAddTime1 = 0;
        float EneAddTime2 = 0;
        int EneAddTimes1 = 0;
        int EneAddTimes2 = 0;
        std::vector<float> Wave; // for each wave, the share of enemies left when it starts
        RandRangeInt WaveBossSumBaseAddTimes{2, 1};
        float WaveBossLVUPEneTimes_s = 1;
        bool isER = false; // the enemies are drawn from the rosters of ERMAP
        std::vector<std::string> ERMAP;
        std::vector<std::optional<GroundAirTiems>> ERAddRangeTimesList_Normal; // four entries
        bool isBossER = false;
        std::vector<std::optional<GroundAirTiems>> ERAddRangeTimesList_Boss; // two entries
        RandRangeInt ERLastBossSumBaseAddTimes;
        std::vector<NEne> NEneA;
        std::vector<LEne> LEneA;
    };

    std::vector<Param> param;

    // Throws TableError.
    static DO_Excel_MapEnemyGroup
    load(const TableSource& source = TableSource::asset("tables/enemy_groups.tsv"));
};
