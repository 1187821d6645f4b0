/*
 * Works out how strong a battle's enemies are from the node's levels and plays, then stamps out
 * one pooled instance for each copy. A strength is computed for the group and combined with each
 * entry into a model, to which the two public methods add scale, outline and block counters before
 * MakeAllOneEnemy copies it. Those counters are used up copy by copy, so they must be set before
 * that call. The lists hold pointers to instances that the pool owns, so they are good only until
 * the pool takes the instances back.
 */
#include "data/enemies/enemy_setting.h"

#include "data/enemies/battle_data.h"
#include "data/rules/battle_rules.h"
#include "data/rules/stage_rules.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "shell/util/arrays.h"

using namespace GameConst_Battle;
using engine::toInt;
using Bonus = GameConst_Stage::MapEachBunus;

namespace {

constexpr int kLastCell = 9;
constexpr int kCellColumns = 3;
constexpr int kBlocksForEver = -1;
// After so many plays a node's wave bosses are as strong as its battle level makes them.
constexpr float kPlaysToFullWaveBoss = 7;

struct Levels {
    explicit Levels(const MapInfoOne_OPD& info)
        : base(info.GetMapBaseLV(true)), battle(info.GetMapBattleLV()), battle_s(float(battle) * 0.01f),
          NY(info.mapIcoInfoData.ny + 1), plays(info.playTimes()) {}

    int base;
    int battle;
    float battle_s;
    int NY;
    int plays;
};

struct Strength {
    float ATK_s;
    float HP_s;
    float Speed_s;
    float NK_s;
    float BlockNK_Adds;
};

float factor(float percent) {
    return percent * 0.01f;
}

// An override can't force a value of 0, since 0 counts as no override.
float overrideOr(float override, float usual) {
    return override > 0 ? override : usual;
}

// The group's levels are percentages, so 100 leaves the rule functions a factor of 1.
Strength EneStateX_s(const Levels& lv, const BattleData_DatabaseOne& group) {
    return {MapLV_ATK_s(factor(float(group.ATKLV)), lv.base, lv.battle, lv.battle_s, lv.NY),
            MapLV_HP_s(factor(float(group.HPLV)), lv.base, lv.battle, lv.battle_s, lv.NY),
            MapLV_Speed_s(factor(float(group.SPEEDLV)), lv.battle, lv.battle_s, lv.NY),
            MapLV_NK_s(factor(float(group.NKLV)), lv.battle, lv.battle_s),
            MapLV_AdjustAddBlockNK_s(lv.battle)};
}

// A node that is played again and again grows harder, so that it cannot be farmed for ever.
void addReplayBoost(Strength& strength, int plays) {
    if (plays < 5) return;
    // Plays 5 to 10 give a boost of 1, and each further play adds 0.5. Beyond 10 the growth is
    // halved without a jump: 28 plays give 10, and 30 plays give 11, which becomes 10.5. The cap
    // of 50 is reached at 188 plays, where attack has gained 0.5 and HP 2.
    float boost = float(std::max(plays - 10, 0)) * 0.5f + 1;
    if (boost > 10) boost = boost * 0.5f + 5;
    boost = std::min(boost, 50.0f);
    strength.ATK_s += 0.01f * boost;
    strength.HP_s += 0.04f * boost;
    strength.Speed_s += 0.005f * boost;
    // This factor goes down as the others go up, and the floor keeps it above zero however often
    // the node is played.
    strength.NK_s = std::max(strength.NK_s - 0.015f * boost, 0.1f);
    strength.BlockNK_Adds += 0.015f * boost;
}

void raiseToWaveBoss(Strength& strength, const Levels& lv) {
    const float atBase = WaveBoss_ATK_s(lv.base);
    // The boost slides from the base level's value to the battle level's over seven plays. If
    // those are 1.5 and 2.2, a first visit with 0 plays uses 1.5 and the seventh play on uses 2.2.
    // The maximum below keeps a lower battle value from weakening the boss as plays add up.
    const float share = std::min(float(lv.plays) / kPlaysToFullWaveBoss, 1.0f);
    const float boost = (1 - share) * atBase + share * std::max(atBase, WaveBoss_ATK_s(lv.battle));
    strength.ATK_s *= boost;
    strength.HP_s *= boost;
    strength.Speed_s *= boost;
    strength.NK_s *= WaveBoss_NK_s;
}

// Multiplies three things: the boss's own percentages, the group's strength and the last-boss
// rules. The share of added blockers passes through unchanged.
Strength raisedToLastBoss(Strength all, const EnemyBattleData_DatabaseOne::BossData& own, const Levels& lv) {
    return {factor(own.atk) * all.ATK_s * MapLV_LastBoss_ATK_s(lv.battle, lv.battle_s),
            factor(own.hp) * all.HP_s * MapLV_LastBoss_HP_s(lv.battle, lv.battle_s, lv.NY),
            factor(own.speed) * all.Speed_s * MapLV_LastBoss_Speed_s(lv.base, lv.battle, lv.battle_s),
            factor(own.knockBack) * all.NK_s * MapLV_LastBoss_NK_s(lv.battle_s), all.BlockNK_Adds};
}

// One of the two other cells of the same column. The draw is made for any cell, so that a cell off the
// field, which stays where it is, still takes its turn in the sequence.
int RandamH(int cell) {
    // Cells run from 1 to 9, three to a row, so cells of one column differ by 3 or 6: cell 4 gives
    // 1 or 7. Cell 0 has the entries of cell 5, so it comes out as 2 or 8.
    constexpr int kFirst[] = {2, 4, 5, 6, 1, 2, 3, 1, 2, 3};
    constexpr int kSecond[] = {8, 7, 8, 9, 7, 8, 9, 4, 5, 6};
    const bool first = QVRRandom::chance(0.5f);
    if (cell < 0 || cell > kLastCell) return cell;
    return first ? kFirst[cell] : kSecond[cell];
}

float randomPace(bool isBoss) {
    if (isBoss) return engine::random().range(0.8f, 1.2f);
    // Only a pace above 1 is stretched, by up to a tenth, so 1.1 can become 1.21 while slow copies
    // stay as drawn.
    const float pace = QVRRandom::plusMinus_range_base1(0.3f, 0.2f);
    return pace > 1 ? pace * engine::random().range(1.0f, 1.1f) : pace;
}

} // namespace

// What all copies of one entry share.
struct EnemyDataMana_EnemySetting::MakeAllOneEnemyClass {
    MakeAllOneEnemyClass(const BattleData_OnPlayerData& battle, const EnemyBattleData_DatabaseOne& entry,
                         const Strength& strength, int copies)
        : makeTimes(copies), enemyLRPos_x(battle.baseData->EnemyPos),
          addWarp_s(overrideOr(entry.overWrite_AddWarp, 0)) {
        const EnemyData_DatabaseOne& kind = *entry.enemyBaseData;
        // The addition comes on top of an override as well, so an overridden share still grows
        // with the battle level and replays.
        blockShare = overrideOr(entry.OverWrite_BlockNK_s, kind.BlockNK_s()) + strength.BlockNK_Adds;
        model.baseData = &kind;
        model.color = kind.color;
        model.SetATK_x(strength.ATK_s, battle.bonusValue({{Bonus::敵のATK35P減, 0.65f},
                                                          {Bonus::敵のATK30P減, 0.7f},
                                                          {Bonus::敵のATK25P減, 0.75f}},
                                                         1));
        model.SetHPM_x(strength.HP_s,
                       battle.bonusValue({{Bonus::敵のHP30P減, 0.7f}, {Bonus::敵のHP20P減, 0.8f}}, 1));
        model.set_lv_speed_x(strength.Speed_s);
        model.lv_knockBack_x = strength.NK_s;
        model.setMoveType(entry.overWrite_enemyMoveType > 0 ? entry.overWrite_enemyMoveType : kind.MoveType);

        // An unset cell of -1 becomes 0, which means no cell. For a random group the enemy's own
        // ER_H then moves the result, so it has the last word over the override.
        addFlyPos = std::max(entry.overWrite_enemyAddFlyPos, 0);
        if (battle.baseData->isER && kind.parame.ER_H > 0) addFlyPos = SetER_H(addFlyPos, kind.parame.ER_H);
    }

    // The next copy's cell: the first ones come in at another height. A cell above the top row, which only
    // a height beyond the field's asks for, has no place, so such a copy comes in as one with no cell.
    int takeCell() {
        // The counter drops with each copy, so this must be called exactly once per copy.
        const int cell = EnemyTimes_AddFlyBaraHPos-- > 0 ? RandamH(addFlyPos) : addFlyPos;
        return cell > kLastCell ? 0 : cell;
    }

    // The next copy's blocks: the easy blockers come first, then the full ones.
    int takeBlocks() {
        // The order of the two counters matters: the easy count is part of the blockers, not an
        // extra. With 9 blockers of which 3 are easy, three copies get easy blocks, six get full
        // ones and the rest get 0.
        if (EnemyTimes_BlockNK-- <= 0) return 0;
        if (EnemyTimes_BlockNKEasy-- > 0) return GetBlockNKEasyTimes();
        // A maximum of 10 or less, which includes the -1 for endless blocking, is handed out as it
        // is; only larger ones go through GetBlockNKTimes.
        return BlcokNKMaxTimes > 10 ? GetBlockNKTimes(BlcokNKMaxTimes) : BlcokNKMaxTimes;
    }

    EnemyData_OnPlayerData model;
    int makeTimes;
    float enemyLRPos_x;
    float addWarp_s;
    int addFlyPos = 0;
    float blockShare;
    int EnemyTimes_AddFlyBaraHPos = 0; // copies that come in at another height
    int EnemyTimes_BlockNK = 0;
    int EnemyTimes_BlockNKEasy = 0;
    int BlcokNKMaxTimes = kBlocksForEver;
};

EnemyDataMana_EnemySetting::Enemies&
EnemyDataMana_EnemySetting::GetEnemyDatas_OnPlayerData(const BattleData_OnPlayerData& battle, Enemies& list,
                                                       const std::vector<int>& enemyTimesList,
                                                       bool isWaveBoss) {
    const BattleData_DatabaseOne& group = *battle.baseData;
    const Levels lv(*MapSelectMediator::GetInfo(battle.MapInfoUID));
    Strength strength = EneStateX_s(lv, group);
    // The replay boost is added before the wave-boss factor multiplies, so wave bosses gain from
    // replays in proportion.
    addReplayBoost(strength, lv.plays);
    if (isWaveBoss) raiseToWaveBoss(strength, lv);

    const auto& entries = isWaveBoss ? group.popEnemyType.waveBossOneA : group.popEnemyType.enemyOneA;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The counts go by the entry's position, and at() throws if there are fewer counts than
        // entries.
        const int copies = enemyTimesList.at(i);
        const float resistance = entries[i].enemyBaseData->NK;
        MakeAllOneEnemyClass kind(battle, entries[i], strength, copies);
        kind.model.srScale = overrideOr(entries[i].overWrite_enemyScale, group.EneScale);
        // One copy in ten changes height: 25 copies give 2, and fewer than 10 give none.
        kind.EnemyTimes_AddFlyBaraHPos = copies / 10;
        kind.EnemyTimes_BlockNK = MapLV_AdjustEnemyTimesBlockNK(float(lv.battle), kind.blockShare, copies);
        // A kind with negative resistance gets no easy blockers; otherwise a third of the blockers
        // are easy, rounded down.
        kind.EnemyTimes_BlockNKEasy = resistance < 0 ? 0 : kind.EnemyTimes_BlockNK / 3;
        kind.BlcokNKMaxTimes = MapLV_AdjustBlockNKMaxTimes(lv.battle, resistance, isWaveBoss);
        if (isWaveBoss) {
            kind.BlcokNKMaxTimes = toInt(float(kind.BlcokNKMaxTimes) * WaveBoss_BlockNKTimes_s);
            kind.model.srOutLine = EnemyData_OnPlayerData::kWaveBossOutline;
        }
        MakeAllOneEnemy(kind, list);
    }
    // Copies were made entry by entry, with the height changers and blockers first, so the shuffle
    // is what spreads them over the battle. It also mixes in whatever the list held before.
    QVRArray::shuffle(list);
    return list;
}

EnemyDataMana_EnemySetting::Enemies& EnemyDataMana_EnemySetting::GetLastBossDatas_OnPlayerData(
    const BattleData_OnPlayerData& battle, Enemies& list, const std::vector<int>& enemyTimesList) {
    const auto& entries = battle.baseData->popEnemyType.lastBossOneA;
    if (entries.empty()) return list;
    const Levels lv(*MapSelectMediator::GetInfo(battle.MapInfoUID));
    // No replay boost is added here, so plays affect last bosses only as far as the node's levels
    // do.
    const Strength strength = EneStateX_s(lv, *battle.baseData);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int copies = enemyTimesList.at(i);
        MakeAllOneEnemyClass kind(battle, entries[i], raisedToLastBoss(strength, entries[i].bossData, lv),
                                  copies);
        kind.model.srScale = overrideOr(entries[i].overWrite_enemyScale, 1);
        kind.model.srOutLine = EnemyData_OnPlayerData::kLastBossOutline;
        // Adding 0.99 lets even a small share give a lone boss a blocker: a share of 0.1 with one
        // copy makes 1.09, hence 1. A result above the number of copies does no harm, as the
        // surplus is not drawn. The maximum keeps its default, so these blockers block for ever.
        kind.EnemyTimes_BlockNK = toInt(kind.blockShare * float(copies) + 0.99f);
        MakeAllOneEnemy(kind, list);
    }
    return list;
}

// Takes the template by value, because handing out cells and blocks counts its counters down.
void EnemyDataMana_EnemySetting::MakeAllOneEnemy(MakeAllOneEnemyClass kind, Enemies& list) {
    for (int i = 0; i < kind.makeTimes; ++i) {
        EnemyData_OnPlayerData& enemy = tool.GetPoolEnemyDataOnPrayer();
        // Overwrites the whole pooled instance, so nothing of an earlier battle is left in it. It
        // must come before the random fields, which it would erase, and before the outline is read
        // to choose a boss's pace.
        enemy = kind.model;
        enemy.randomPower = QVRRandom::plusMinus_range_base1(0.04f, 0.04f);
        enemy.randomPowerMove = randomPace(enemy.srOutLine != EnemyData_OnPlayerData::kNoOutline);
        enemy.randomOtherParameterEnemyMove = engine::random().value();
        enemy.addTobidasiPos = kind.takeCell();
        enemy.left_right = QVRRandom::chance(kind.enemyLRPos_x) ? 1 : -1;
        enemy.addOut_addWarp = kind.addWarp_s < engine::random().value() ? 0 : 1;
        enemy.blcokNKTimes = kind.takeBlocks();
        list.push_back(&enemy);
    }
}

// The units digit of ER_H is the row and the tens digit the column; a 0 leaves that part alone.
// Cell 9 with 12 first goes to row 2 of its column, cell 6, and then to column 1, cell 4.
int EnemyDataMana_EnemySetting::SetER_H(int cell, int ER_H) {
    const int wantedRow = ER_H % 10;
    const int wantedColumn = ER_H / 10;
    if (wantedRow != 0) {
        // Cell 0 has no column of its own, so it is treated as the middle one.
        const int column = cell == 0 ? 2 : (cell - 1) % kCellColumns + 1;
        cell = (wantedRow - 1) * kCellColumns + column;
    }
    // A row beyond the third gives a cell above 9, which is returned without a column change;
    // takeCell turns it into 0.
    if (wantedColumn < 1 || wantedColumn > kCellColumns || cell > kLastCell) return cell;
    return std::max(cell - 1, 0) / kCellColumns * kCellColumns + wantedColumn;
}
