/*
 * Composes the battle of one route-map node and keeps the last result in the single BattleDataMana
 * registered as `inst`. A request looks up the node and its enemy group, lets the group choose its
 * kinds, then fills in the rewards and after them the counts, waves and pacing. That order
 * matters: the counts read the bonuses stored with the rewards, and both steps read the group
 * through `baseData`. The Info_ methods split the finished lists back into their parts by means of
 * the stored additions.
 */
#include "data/enemies/battle_data.h"

#include "data/enemies/enemy_counts.h"
#include "data/rules/battle_rules.h"
#include "data/rules/stage_rules.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "shell/util/arrays.h"

using namespace BattleDataMana_Tool_EneTimes;
using namespace GameConst_Battle;
using engine::toInt;
using QVRArray::Sum;
using Bonus = GameConst_Stage::MapEachBunus;

namespace {

constexpr float kUsualSpeedUpSeconds = 3;
constexpr int kFewestCopiesAfterCut = 2;

// The enemies that one level adds to a group.
struct Additions {
    Additions(const BattleData_DatabaseOne& group, int level)
        : normal(MapLV_AddNormalEnemyTimes(level)), wave(MapLV_AddWaveBossTimes(group, level)),
          eachBoss(group.popEnemyType.lastBossOneA.size()),
          bosses(MapLV_AddLastBossTimes(level, eachBoss, group.popEnemyType.lastBossOneA)) {}

    int normal;
    int wave;
    // Must stay declared before `bosses`: members are initialised in declaration order, and the
    // call that yields `bosses` is handed this vector, with one slot per last boss.
    std::vector<int> eachBoss;
    int bosses;
};

// `baseData` must already be set. The bonus list is stored first because the reward call and
// bonusValue() both read it.
void setRewards(BattleData_OnPlayerData& battle, const MapInfoOne_OPD& info) {
    battle.mapEachBunusList = info.GetMapEachBunus();
    info.SetGetBattleReward(battle.getBattleRewardList, battle.mapEachBunusList);
    const float coinBonus = battle.bonusValue(
        {{Bonus::コイン40P増, 0.4f}, {Bonus::コイン30P増, 0.3f}, {Bonus::コイン20P増, 0.2f}}, 0);
    battle.getBattleCoin =
        info.SetGetBattleCoin(coinBonus, !battle.baseData->popEnemyType.lastBossOneA.empty());
}

// The cut is a share of the base counts plus the base level's normal enemies, so what the battle
// level adds further is not cut. It stops at two copies per kind on average: with 4 kinds, 10
// enemies and a cut of 0.3, 3 would go, but 8 - 10 = -2 is the larger, so only 2 do.
int bonusChangeOfCount(const BattleData_OnPlayerData& battle, int addedAtBaseLevel) {
    const float cut =
        battle.bonusValue({{Bonus::敵数30P減, 0.3f}, {Bonus::敵数20P減, 0.2f}, {Bonus::敵数10P減, 0.1f}}, 0);
    if (cut == 0) return 0;
    const std::vector<int>& counts = battle.baseData->popEnemyType.normalEnemyBaseAddTimesA;
    const int total = Sum(counts) + addedAtBaseLevel;
    const int fewest = kFewestCopiesAfterCut * static_cast<int>(counts.size());
    return std::max(-toInt(cut * float(total)), fewest - total);
}

void setPacing(BattleData_OnPlayerData& battle, int addedEnemies, int battleLV) {
    const BattleData_DatabaseOne& group = *battle.baseData;
    const auto added = static_cast<float>(std::max(addedEnemies, 0));
    // A tenth of the opening enemies is held back to come in after the start. With InitEneTimes 30
    // and 20 added, 3 are held back, so 30 - 3 + 2 = 29 start on the field and 3 + 4 = 7 follow. A
    // net loss counts as 0 added.
    const int stragglers = group.InitEneTimes / 10;
    battle.initEnemyTimes = group.InitEneTimes - stragglers + toInt(0.1f * added);
    battle.firstEnemyTimes = stragglers + toInt(0.2f * added);
    battle.enemySpeedX_Time = group.EnemySpeedX_Time > 0 ? group.EnemySpeedX_Time : kUsualSpeedUpSeconds;
    battle.enemySpeedX_EnemyTimes = group.EnemySpeedX_EnemyTimes;
    battle.enemySpeedX_Speedx = group.EnemySpeedX_Speedx + float(battleLV) * 0.01f;
}

void setCounts(BattleData_OnPlayerData& battle, const MapInfoOne_OPD& info) {
    const BattleData_DatabaseOne& group = *battle.baseData;
    const PopEnemyType& pop = group.popEnemyType;
    const Additions atBase(group, info.GetMapBaseLV(true));
    const Additions added(group, info.GetMapBattleLV());
    battle.LVAddNormalAndWaveTimes_ParentInfo = atBase.normal + atBase.wave;
    battle.LVAddNormalAndWaveTimes = added.normal + added.wave;
    battle.LVAddLastBossTimes_ParentInfo = atBase.bosses;
    battle.LVAddLastBossTimes = added.bosses;
    battle.MapEachBunus_NormalEnemyTimes = bonusChangeOfCount(battle, atBase.normal);

    const int normalChange = battle.MapEachBunus_NormalEnemyTimes + added.normal;
    battle.eneTimes_normalAndWave = Sum(pop.normalEnemyBaseAddTimesA) + pop.waveBossSumBaseAddTimes;
    // Has to be known before SettingWaveTiming(), which takes each wave's share from this maximum.
    battle.eneTimesMax_normalAndWave = battle.eneTimes_normalAndWave + normalChange + added.wave;
    setPacing(battle, normalChange, info.GetMapBattleLV());

    const int waveBosses = pop.waveBossSumBaseAddTimes + added.wave;
    battle.normalEnemyTimesList =
        GetEnemyTimesList_NormalEnemy(pop.normalEnemyBaseAddTimesA, normalChange, pop.enemyOneA);
    battle.nextWaveEnemyTimesList =
        SettingWaveTiming(waveBosses, battle.eneTimesMax_normalAndWave, group.Wave);
    battle.waveEnemyTimesList =
        GetEnemyTimesList_WaveBoss(waveBosses, static_cast<int>(pop.waveBossOneA.size()));
    battle.bossEnemyTimesList = pop.lastBossBassAddTimesA;
    for (std::size_t i = 0; i < added.eachBoss.size(); ++i)
        battle.bossEnemyTimesList[i] += added.eachBoss[i];
}

} // namespace

// The order of `values` is the priority. The callers here list the largest first, so a node with
// both a 20% and a 30% bonus gets the 30%.
float BattleData_OnPlayerData::bonusValue(std::initializer_list<std::pair<Bonus, float>> values,
                                          float otherwise) const {
    for (const auto& [bonus, value] : values)
        if (QVRArray::IsEqual_1vsN(bonus, mapEachBunusList)) return value;
    return otherwise;
}

// Works backwards from the finished lists and takes out only the level's additions, so the change
// made by a count bonus stays in this figure.
int BattleData_OnPlayerData::Info_NormalAndWave_BaseTimes() const {
    return Sum(normalEnemyTimesList) + Sum(waveEnemyTimesList) - LVAddNormalAndWaveTimes;
}

int BattleData_OnPlayerData::Info_NormalAndWave_BaseLVTimes() const {
    return Info_NormalAndWave_BaseTimes() + LVAddNormalAndWaveTimes_ParentInfo;
}

int BattleData_OnPlayerData::Info_NormalAndWave_BattleLVAddTimes() const {
    return LVAddNormalAndWaveTimes - LVAddNormalAndWaveTimes_ParentInfo;
}

int BattleData_OnPlayerData::Info_Last_SumTimes() const {
    return Sum(bossEnemyTimesList);
}

int BattleData_OnPlayerData::Info_Last_BaseTimes() const {
    return Info_Last_SumTimes() - LVAddLastBossTimes;
}

int BattleData_OnPlayerData::Info_Last_BaseLVTimes() const {
    return Info_Last_BaseTimes() + LVAddLastBossTimes_ParentInfo;
}

int BattleData_OnPlayerData::Info_Last_BattleLVAddTimes() const {
    return LVAddLastBossTimes - LVAddLastBossTimes_ParentInfo;
}

BattleDataMana::~BattleDataMana() {
    if (inst == this) inst = nullptr;
}

void BattleDataMana::Init2(const DO_Excel_MapEnemyGroup& table) {
    inst = this;
    // The cached battle points into the map that is cleared next, so it must not be handed out
    // again.
    isNewTempBattleData = true;
    battleDataDict_EnemyGroupID.clear();
    for (const auto& row : table.param)
        if (!battleDataDict_EnemyGroupID.try_emplace(row.EnemyGroupID, row).second)
            throw TableError("Two enemy groups have the id " + std::to_string(row.EnemyGroupID));
}

// An empty list gives 1, since the test for all comes before the test for none.
int BattleDataMana::IsContain(std::span<const int> EnemyGroupIDList) {
    const auto found = std::ranges::count_if(
        EnemyGroupIDList, [](int id) { return inst->battleDataDict_EnemyGroupID.contains(id); });
    if (found == std::ssize(EnemyGroupIDList)) return 1;
    return found == 0 ? 0 : -1;
}

void BattleDataMana::MapSelectSceneStart() {
    inst->isNewTempBattleData = true;
}

BattleData_OnPlayerData& BattleDataMana::GetBattleData_EnemyGroupData_OnPlayerData(int MapInfoUID) {
    BattleData_OnPlayerData& battle = inst->tempBattleData;
    if (!inst->isNewTempBattleData && battle.MapInfoUID == MapInfoUID) return battle;

    // This lookup and the next can throw. Both come before the flag changes, so an unknown node or
    // group leaves the cached battle usable.
    const MapInfoOne_OPD* info = MapSelectMediator::GetInfo(MapInfoUID);
    if (!info) throw std::out_of_range("No node has the id " + std::to_string(MapInfoUID));
    BattleData_DatabaseOne& group = inst->battleDataDict_EnemyGroupID.at(info->GetEnemyGroup());

    // Should the tables fail half-way, what is left must not pass for a finished battle.
    inst->isNewTempBattleData = true;
    // Not read again, but it has to live until the return: the choices and counts below draw
    // random numbers that belong inside the node's seeded section.
    const auto section = info->RandFixStart();
    group.Init_SelectPopBattleEnemyType(*info);
    battle.baseData = &group;
    battle.MapInfoUID = MapInfoUID;
    setRewards(battle, *info);
    setCounts(battle, *info);
    inst->isNewTempBattleData = false;
    return battle;
}
