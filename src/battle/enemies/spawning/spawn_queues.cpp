/*
 * Prepares a normal battle before it begins: it builds the three queues of enemy records, hangs
 * rewards and coins on those records, and notes the totals. The queues hold plain pointers, and
 * everything after the filling works through them, so the order in the first method matters. An
 * enemy whose reward pointer is set counts as taken, which keeps rewards to one per enemy; coins
 * have no such limit and may pile up.
 */
#include "battle/enemies/spawning/spawn_queues.h"

#include "data/enemies/battle_data.h"
#include "data/enemies/enemy_catalog.h"
#include "data/rules/reward_slot.h"
#include "shell/util/arrays.h"
#include "shell/util/random.h"

using Queue = EnemyMana_NormalType_AddMana::Queue;

namespace {

// Who may carry a reward.
constexpr int kNormal = 1;
constexpr int kWaveBoss = 2;
constexpr int kLastBoss = 3;

EnemyData_OnPlayerData* ifEmptyHanded(const Queue& queue, int index) {
    EnemyData_OnPlayerData* enemy = queue[static_cast<std::size_t>(index)];
    return enemy->getBattleRewardOne ? nullptr : enemy;
}

// A few tries between those shares of the queue, and then a few anywhere.
EnemyData_OnPlayerData* pickInBand(const Queue& queue, float from, float to) {
    constexpr int kTries = 4;
    const auto size = static_cast<float>(queue.size());
    // The draws are blind, so all eight may hit carriers and give null though somebody is still
    // free. With 40 in the queue, shares of 0.5 and 0.85 draw between 20 and 34. An empty queue
    // ends the loop before an index is drawn.
    for (int attempt = 0; attempt < 2 * kTries && !queue.empty(); ++attempt) {
        const int index = attempt < kTries ? engine::toInt(engine::random().range(from * size, to * size))
                                           : QVRRandom::indexIn(queue);
        if (auto* enemy = ifEmptyHanded(queue, index)) return enemy;
    }
    return nullptr;
}

// From a little way in, so that the first to come carry nothing.
EnemyData_OnPlayerData* firstEmptyHanded(const Queue& queue) {
    constexpr int kStart = 10;
    const int size = static_cast<int>(queue.size());
    // The index wraps round, so each enemy is looked at once: 30 are tried as 10 to 29 and then 0
    // to 9, and a queue of 4 as 2, 3, 0, 1.
    for (int i = 0; i < size; ++i) {
        if (auto* enemy = ifEmptyHanded(queue, (kStart + i) % size)) return enemy;
    }
    return nullptr;
}

// Gives out at most `mostEach` for each enemy of the queue, and tells how many that was.
int scatterCoins(int coins, const Queue& queue, int mostEach) {
    // The cap holds for the queue as a whole. Each coin draws its enemy anew, so one may get
    // several and another none. An empty queue takes 0.
    const int given = std::clamp(coins, 0, mostEach * static_cast<int>(queue.size()));
    for (int i = 0; i < given; ++i)
        ++QVRRandom::GetAryRand(queue)->getBattleCoin;
    return given;
}

int shareOf(int coins, float share) {
    return engine::toInt(static_cast<float>(coins) * share);
}

} // namespace

void EnemyMana_NormalType_AddMana::MakeAllPlayEnemyDataAndItemSet_WhenBattleStart(
    const BattleData_OnPlayerData& battleData) {
    battleAddEnemyList.clear();
    battleAddWaveEnemyList.clear();
    battleAddBossEnemyList.clear();
    EnemyDataMana::inst->tool.AllResetEnemyDataOnPrayer();

    const bool hasWaves = battleData.GetWeveTimes() > 0;
    EnemyDataMana_EnemySetting& maker = EnemyDataMana::inst->enemySetting;
    maker.GetEnemyDatas_OnPlayerData(battleData, battleAddEnemyList, battleData.normalEnemyTimesList, false);
    if (hasWaves)
        maker.GetEnemyDatas_OnPlayerData(battleData, battleAddWaveEnemyList, battleData.waveEnemyTimesList,
                                         true);
    maker.GetLastBossDatas_OnPlayerData(battleData, battleAddBossEnemyList, battleData.bossEnemyTimesList);

    // Rewards and coins are laid on queued records, so both steps need the queues filled.
    SettingR(battleData.getBattleRewardList);
    SettingBattleCoin(battleData.getBattleCoin);
    // Taken now, because the queue sizes tell only what is still to come, while these totals must
    // stay as they were at the start.
    battleAddWaveBossTimes = GetLeftWaveEnemyTimes();
    battleAddSumTimes = GetLeftNormalEnemyAndWaveBossTimes() + GetLeftBossEnemyTimes();

    const PopEnemyType& makeUp = battleData.baseData->popEnemyType;
    enemyTypeList.clear();
    makeUp.GetEnemyTypeList(enemyTypeList);
    enemyTypeMaxTimes.clear();
    SetAddEneTypeMaxTimes(makeUp.enemyOneA, battleData.normalEnemyTimesList);
    if (hasWaves) SetAddEneTypeMaxTimes(makeUp.waveBossOneA, battleData.waveEnemyTimesList);
    SetAddEneTypeMaxTimes(makeUp.lastBossOneA, battleData.bossEnemyTimesList);
}

void EnemyMana_NormalType_AddMana::SetAddEneTypeMaxTimes(
    std::span<const EnemyBattleData_DatabaseOne> enemyOneA, std::span<const int> enemyTimesList) {
    // Entries without a partner in the other list are left out. A kind that stands in several
    // lists is summed: 5 as normal enemies and 1 as last boss make 6.
    for (std::size_t i = 0; i < std::min(enemyOneA.size(), enemyTimesList.size()); ++i)
        enemyTypeMaxTimes[enemyOneA[i].enemyBaseData] += enemyTimesList[i];
}

void EnemyMana_NormalType_AddMana::SettingR(std::span<GetBattleReward* const> rewards) {
    for (GetBattleReward* reward : rewards) {
        if (!reward->isKakutokuOK) continue;
        const int rank = reward->requireEneType > 0 ? reward->requireEneType
                                                    : engine::random().range(kNormal, kLastBoss + 1);
        if (EnemyData_OnPlayerData* carrier = findCarrier(rank)) carrier->getBattleRewardOne = reward;
    }
}

// Falls from the asked rank downward and never climbs: rank 3 tries the last bosses, then the wave
// bosses, then the normal queue between 0.5 and 0.85 of its length, and at last its first free
// enemy. Null means that the rank is above 3 or that every normal enemy already carries something,
// and the reward then goes to nobody.
EnemyData_OnPlayerData* EnemyMana_NormalType_AddMana::findCarrier(int rank) const {
    if (rank > kLastBoss) return nullptr;
    EnemyData_OnPlayerData* carrier = nullptr;
    if (rank == kLastBoss) carrier = pickInBand(battleAddBossEnemyList, 0, 0.99f);
    if (!carrier && rank >= kWaveBoss) carrier = pickInBand(battleAddWaveEnemyList, 0, 0.99f);
    if (!carrier) carrier = pickInBand(battleAddEnemyList, 0.5f, 0.85f);
    return carrier ? carrier : firstEmptyHanded(battleAddEnemyList);
}

void EnemyMana_NormalType_AddMana::SettingBattleCoin(int coin) {
    // Each share is taken from what the step before left over. 100 coins for 40 normal enemies, 3
    // wave bosses and 1 last boss go out as 30, then 14 of the remaining 70, then 10 of 56; the
    // last 46 are scattered over all three queues below.
    coin -= scatterCoins(shareOf(coin, 0.3f), battleAddEnemyList, 1);
    coin -= scatterCoins(shareOf(coin, 0.2f), battleAddWaveEnemyList, 5);
    coin -= scatterCoins(coin, battleAddBossEnemyList, 10);
    if (GetLeftNormalEnemyAndWaveBossTimes() + GetLeftBossEnemyTimes() == 0) return;
    for (; coin > 0; --coin) {
        ++QVRArray::GetRandamLists<EnemyData_OnPlayerData*>(
              {&battleAddEnemyList, &battleAddWaveEnemyList, &battleAddBossEnemyList})
              ->getBattleCoin;
    }
}
