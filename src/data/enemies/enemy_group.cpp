/*
 * Chooses the make-up of a node's battle: the kinds of normal enemy, last boss and wave boss with
 * their base counts, gathered in `popEnemyType`. Init_SelectPopBattleEnemyType() drives it and
 * takes the enemies either from a roster picked at random or from the names in the group's row.
 * Normal enemies come first, then last bosses, then wave bosses. The steps draw random numbers as
 * they go, so their order is part of what a seeded node yields.
 */
#include "data/enemies/enemy_group.h"

#include "data/enemies/enemy_catalog.h"
#include "data/enemies/enemy_counts.h"
#include "data/rules/battle_rules.h"
#include "map/route/node.h"

#include <algorithm>

using namespace GameConst_Battle;

namespace {

using Entry = EnemyBattleData_DatabaseOne;

constexpr int kBossCell = 6;
constexpr float kRandomEnemyWarpChance = 0.5f;

// The factors are multiplied by 100 because `bossData` is in the unit of a fixed group's columns:
// a factor of 1.5 is held as 150. entriesLike() fills in the kind.
constexpr Entry kRandomLastBoss{
    .NormalEnemy_WaveBoss_LastBoss = Entry::Role::LastBoss,
    .overWrite_enemyScale = LastBossEnemyScale,
    .overWrite_enemyAddFlyPos = kBossCell,
    .overWrite_AddWarp = 1,
    .OverWrite_BlockNK_s = LastBoss_BlockNK_s,
    .bossData = {LastBoss_ATK_s * 100, LastBoss_HP_s * 100, LastBoss_Speed_s * 100, LastBoss_NK_s * 100},
};

Entry waveBossAt(int baseLV) {
    return {.NormalEnemy_WaveBoss_LastBoss = Entry::Role::WaveBoss,
            .overWrite_enemyScale = WaveBossEnemyScale,
            .overWrite_enemyAddFlyPos = kBossCell,
            .overWrite_AddWarp = 1,
            .OverWrite_BlockNK_s = WaveBoss_BlockNK_s(baseLV)};
}

// `model` is a copy, so each kind can be written into it in turn without touching the caller's,
// which may be a constant. The order of the kinds is kept.
std::vector<Entry> entriesLike(Entry model, const EnemyList& kinds) {
    std::vector<Entry> entries;
    for (const auto* kind : kinds) {
        model.enemyBaseData = kind;
        entries.push_back(model);
    }
    return entries;
}

template <class Named>
Entry namedEntry(const Named& named, float scale) {
    return {.enemyBaseData = EnemyDataMana::GetEnemyFromName(named.name),
            .overWrite_enemyMoveType = named.MT,
            .overWrite_enemyScale = scale,
            .overWrite_enemyAddFlyPos = named.Pos,
            .overWrite_AddWarp = named.AddWarp,
            .OverWrite_BlockNK_s = named.BlockNK_s};
}

// A fixed group's wave bosses are a run of its normal kinds.
EnemyList GetWaveBossTypeList_NotER(EnemyEntries normal, int WaveBossTimes, int WaveTimes) {
    const int available = static_cast<int>(normal.size());
    // The run is never longer than the list, so no entry is taken twice. It wraps at the end: with
    // 4 entries, a count of 3 and a start of 2, it takes 2, 3 and 0.
    const int count = std::min(available, AddWaveTypeTimes(WaveBossTimes, WaveTimes));
    const int start = engine::random().range(0, count);
    EnemyList kinds;
    for (int i = 0; i < count; ++i)
        kinds.push_back(normal[(start + i) % available].enemyBaseData);
    return kinds;
}

} // namespace

PopEnemyType::Kinds& PopEnemyType::GetEnemyTypeList(Kinds& tList) const {
    for (const auto* entries : {&enemyOneA, &waveBossOneA, &lastBossOneA})
        for (const Entry& entry : *entries)
            tList.insert(entry.enemyBaseData);
    return tList;
}

const PopEnemyType& BattleData_DatabaseOne::Init_SelectPopBattleEnemyType(const MapInfoOne_OPD& info) {
    // The methods for fixed enemies and bosses append, so the previous make-up has to go first.
    popEnemyType = {};
    const EnemyRoster* roster = nullptr;
    if (isER) {
        if (ERMAP.empty()) throw TableError("Enemy group " + std::to_string(EnemyGroupID) + " has no roster");
        roster = &EnemyDataMana::roster(QVRRandom::GetAryRand(ERMAP));
        chooseRandomEnemies(*roster, info.GetMapBaseLV(true));
    } else {
        chooseFixedEnemies();
    }
    // A random group can still name its last bosses. Only when both flags are set have they been
    // drawn already.
    if (!isER || !isBossER) chooseFixedBosses();
    // Comes last because a fixed group, for which `roster` is null, takes its wave bosses from the
    // normal kinds chosen above.
    if (!Wave.empty()) chooseWaveBosses(roster, info);
    return popEnemyType;
}

RosterRanges BattleData_DatabaseOne::InitERAddRangeTimesList(const EnemyRoster& roster) const {
    RosterRanges ranges;
    // Fills the slots from `first` to `last`, both included. Surplus values are dropped, and slots
    // without a value keep their default: 3 values for 5 slots leave the last 2 as they were.
    const auto place = [&](const auto& given, std::size_t first, std::size_t last) {
        std::copy_n(given.begin(), std::min(given.size(), last - first + 1), ranges.begin() + first);
    };
    place(ERAddRangeTimesList_Normal, RosterLevel::kAnyNormal, RosterLevel::kLastNormal);
    if (isBossER) place(ERAddRangeTimesList_Boss, RosterLevel::kLastBoss, RosterLevel::kGreatBoss);
    roster.ERGARangeTimesCheck(ranges);
    return ranges;
}

void BattleData_DatabaseOne::chooseRandomEnemies(const EnemyRoster& roster, int baseLV) {
    PopEnemyType& pop = popEnemyType;
    const RosterRanges ranges = InitERAddRangeTimesList(roster);
    pop.enemyOneA = entriesLike({.overWrite_AddWarp = kRandomEnemyWarpChance},
                                roster.GetNormalEnemyTypeList_FromER(baseLV, ranges));
    // The kinds must be chosen before this, as the counts depend on each one's forced flag and
    // weight.
    pop.normalEnemyBaseAddTimesA = BattleDataMana_Tool::MakeAddEnemyTimesA_ER(MapBaseEneTimes, pop.enemyOneA);
    if (!isBossER) return;
    pop.lastBossOneA = entriesLike(kRandomLastBoss, roster.GetLastBossTypeList_FromER(baseLV, ranges));
    pop.lastBossBassAddTimesA = BattleDataMana_Tool_EneTimes::SettingLastBossSumBaseAddTimes_ER(
        ERLastBossSumBaseAddTimes, pop.lastBossOneA);
}

void BattleData_DatabaseOne::chooseFixedEnemies() {
    // `Sca` is a percentage here: 150 gives a scale of 1.5.
    for (const NEne& named : NEneA)
        popEnemyType.enemyOneA.push_back(namedEntry(named, named.Sca * 0.01f));
    popEnemyType.normalEnemyBaseAddTimesA = BattleDataMana_Tool::MakeAddEnemyTimesA(NEneA, MapBaseEneTimes);
}

void BattleData_DatabaseOne::chooseFixedBosses() {
    // Both lists grow together, so a boss and its count share an index.
    for (const LEne& named : LEneA) {
        Entry& boss = popEnemyType.lastBossOneA.emplace_back(namedEntry(named, named.Sca));
        boss.bossData = {named.atk, named.hp, named.spe, named.nk};
        popEnemyType.lastBossBassAddTimesA.push_back(named.Times);
    }
}

void BattleData_DatabaseOne::chooseWaveBosses(const EnemyRoster* roster, const MapInfoOne_OPD& info) {
    const int baseLV = info.GetMapBaseLV(true);
    const int waves = static_cast<int>(Wave.size());
    // The number per wave is taken once and serves all the waves: 2 per wave over 3 waves gives 6.
    const int total = waves * AddWaveBaseTimes_LowLVSpecial(WaveBossSumBaseAddTimes.Get(), info);
    const EnemyList kinds = roster ? roster->GetWaveBossTypeList_FromER(baseLV, total, waves)
                                   : GetWaveBossTypeList_NotER(popEnemyType.enemyOneA, total, waves);
    popEnemyType.waveBossSumBaseAddTimes = total;
    popEnemyType.waveBossOneA = entriesLike(waveBossAt(baseLV), kinds);
}
