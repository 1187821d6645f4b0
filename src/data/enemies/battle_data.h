// The battle of a route-map node: its enemies and their counts, its waves, rewards and bonuses.
// It is composed inside the node's seeded section, so a node always gives the same battle.
#pragma once

#include "data/enemies/enemy_group.h"

#include <span>
#include <unordered_map>
#include <vector>

class GetBattleReward;

namespace GameConst_Stage {
enum class MapEachBunus;
}

class BattleData_OnPlayerData {
public:
    int GetWeveTimes() const { return static_cast<int>(nextWaveEnemyTimesList.size()); }
    // The value that goes with the first of these bonuses that the node has.
    float bonusValue(std::initializer_list<std::pair<GameConst_Stage::MapEachBunus, float>> values,
                     float otherwise) const;

    // Normal enemies and wave bosses: with no level at all, at the stage's base level, and what the battle
    // level adds to that.
    int Info_NormalAndWave_BaseTimes() const;
    int Info_NormalAndWave_BaseLVTimes() const;
    int Info_NormalAndWave_BattleLVAddTimes() const;
    // The last bosses: all of them, and then split in the same way.
    int Info_Last_SumTimes() const;
    int Info_Last_BaseTimes() const;
    int Info_Last_BaseLVTimes() const;
    int Info_Last_BattleLVAddTimes() const;

    const BattleData_DatabaseOne* baseData = nullptr;
    int MapInfoUID = -1;
    // For each wave, how many enemies are left when it comes.
    std::vector<int> nextWaveEnemyTimesList;
    // Normal enemies and wave bosses, before and after the level and the bonuses.
    int eneTimes_normalAndWave = 0;
    int eneTimesMax_normalAndWave = 0;
    // On the field at the start, and coming in one by one right after it.
    int initEnemyTimes = 0;
    int firstEnemyTimes = 0;
    // The copies of each entry of the group's make-up.
    std::vector<int> normalEnemyTimesList;
    std::vector<int> waveEnemyTimesList;
    std::vector<int> bossEnemyTimesList;
    // Every so many seconds, so many enemies speed up by this factor.
    float enemySpeedX_Time = 0;
    int enemySpeedX_EnemyTimes = 0;
    float enemySpeedX_Speedx = 0;
    std::vector<GetBattleReward*> getBattleRewardList;
    int getBattleCoin = 10;
    std::vector<GameConst_Stage::MapEachBunus> mapEachBunusList;
    // What the base level (ParentInfo) and the battle level add to the counts.
    int LVAddNormalAndWaveTimes_ParentInfo = 0;
    int LVAddNormalAndWaveTimes = 0;
    int LVAddLastBossTimes_ParentInfo = 0;
    int LVAddLastBossTimes = 0;
    // What a bonus changes the number of normal enemies by.
    int MapEachBunus_NormalEnemyTimes = 0;
};

// The enemy groups, and the battle that was composed last.
class BattleDataMana {
public:
    static inline BattleDataMana* inst = nullptr;
    ~BattleDataMana();

    void Init2(const DO_Excel_MapEnemyGroup& table = DO_Excel_MapEnemyGroup::load());

    // 1 when all of these groups exist, 0 when none does, and -1 when only some do.
    static int IsContain(std::span<const int> EnemyGroupIDList);
    // From now on the last battle is composed anew when it is asked for.
    static void MapSelectSceneStart();
    // Valid until another node's is asked for. Throws when the node, its group or an enemy does not exist.
    static BattleData_OnPlayerData& GetBattleData_EnemyGroupData_OnPlayerData(int MapInfoUID);

private:
    std::unordered_map<int, BattleData_DatabaseOne> battleDataDict_EnemyGroupID;
    bool isNewTempBattleData = true;
    BattleData_OnPlayerData tempBattleData;
};
