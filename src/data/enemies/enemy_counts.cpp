/*
 * Shares a battle's enemies among its kinds in two stages: first the counts before any level, by
 * weight or evenly, then the changes to them, the wave triggers and the boss counts. Each list of
 * counts runs parallel to the list of kinds, index by index. The small helpers give or take single
 * copies, most of them at random, so the order of the calls affects the result.
 */
#include "data/enemies/enemy_counts.h"

#include "data/rules/battle_rules.h"
#include "shell/util/arrays.h"
#include "shell/util/random.h"

using engine::toInt;
using QVRArray::Sum;
using QVRRandom::indexIn;

namespace {

bool isForced(const EnemyBattleData_DatabaseOne& entry) {
    return entry.enemyBaseData->parame.ER_FA > 0;
}

// The first index of the weight that has this rank, counting from the largest.
std::size_t getListID_rank(const std::vector<float>& weights, std::size_t rank) {
    std::vector<float> descending = weights;
    QVRArray::Sort(descending);
    QVRArray::Reverse(descending);
    return std::ranges::find(weights, descending[rank]) - weights.begin();
}

void scatter(std::vector<int>& counts, int copies) {
    for (; copies > 0 && !counts.empty(); --copies)
        ++counts[indexIn(counts)];
}

void takeAtRandom(std::vector<int>& counts, int copies) {
    // Stops once every kind is down to one copy, even if more should go. A pick that lands on a
    // kind with one copy is drawn again.
    while (copies > 0 && QVRArray::Max(counts) > 1) {
        int& count = counts[indexIn(counts)];
        if (count < 2) continue;
        --count;
        --copies;
    }
}

// Goes round the kinds, giving or taking one at a time.
void bringSumTo(std::vector<int>& counts, int sum) {
    int missing = sum - Sum(counts);
    // Relies on a list that is not empty and a `sum` of 0 or more. Kinds at 0 are passed over when
    // taking.
    for (std::size_t i = 0; missing != 0; i = (i + 1) % counts.size()) {
        const int step = missing > 0 ? 1 : -1;
        if (counts[i] + step < 0) continue;
        counts[i] += step;
        missing -= step;
    }
}

} // namespace

std::vector<int> BattleDataMana_Tool::MakeAddEnemyTimesA(std::span<const NEne> NEneA, int EneTimes) {
    if (NEneA.empty()) return {};
    std::vector<float> weights;
    weights.reserve(NEneA.size());
    for (const NEne& entry : NEneA)
        weights.push_back(entry.SW);
    std::vector<int> counts;
    counts.reserve(weights.size());
    // With weights 4, 3, 3 and 11 enemies, the shares 4.4, 3.3, 3.3 become 4, 3, 3 and the one
    // spare goes to the first kind. The minimum of 1 can push the sum above EneTimes, and then
    // there are no spares.
    for (const float weight : weights)
        counts.push_back(std::max(toInt(weight / Sum(weights) * float(EneTimes)), 1));
    const int spares = EneTimes - Sum(counts);
    for (int spare = 0; spare < spares; ++spare)
        ++counts[getListID_rank(weights, spare % weights.size())];
    return counts;
}

std::vector<int> BattleDataMana_Tool::MakeAddEnemyTimesA_ER(int EneTimes, EnemyEntries enemyOneA) {
    const int sharing = static_cast<int>(std::ssize(enemyOneA) - std::ranges::count_if(enemyOneA, isForced));
    std::vector<int> counts;
    for (const auto& entry : enemyOneA)
        counts.push_back(isForced(entry) ? EneTimes : EneTimes / sharing);
    // When every kind is forced, `sharing` is 0 and neither the division above nor this remainder
    // is evaluated. 10 enemies for 3 sharing kinds give 3 each and 1 spare.
    for (int spares = sharing > 0 ? EneTimes % sharing : 0; spares > 0;) {
        const int pick = indexIn(counts);
        if (isForced(enemyOneA[pick])) continue;
        ++counts[pick];
        --spares;
    }
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (const float weight = enemyOneA[i].enemyBaseData->parame.ER_Times; weight > 0)
            counts[i] = std::max(toInt(weight * float(counts[i])), 1);
    return counts;
}

namespace BattleDataMana_Tool_EneTimes {

std::vector<int> GetEnemyTimesList_NormalEnemy(std::vector<int> timesA, int change, EnemyEntries enemyOneA) {
    if (timesA.empty() || change < 0) {
        takeAtRandom(timesA, -change);
        return timesA;
    }
    const int kinds = static_cast<int>(timesA.size());
    std::vector<int> shares(timesA.size(), change / kinds);
    scatter(shares, change % kinds);
    for (int i = 0; i < kinds; ++i)
        if (const float weight = enemyOneA[i].enemyBaseData->parame.ER_Times; weight > 0)
            shares[i] = toInt((0.85f * weight + 0.15f) * float(shares[i]));
    // The weights have altered the sum, so it is restored here. Take a change of 7, shares of 4
    // and 3, and weights 0.5 and 0: the first becomes 0.575 * 4 = 2.3, so 2, and the missing 2 go
    // one to each, giving 3 and 4.
    bringSumTo(shares, change);
    for (int i = 0; i < kinds; ++i)
        timesA[i] += shares[i];
    return timesA;
}

std::vector<int> SettingWaveTiming(int waveBossAddSumTimes, int enemyMaxTimes,
                                   std::span<const float> WaveWariai) {
    std::vector<int> triggers;
    for (const float shareLeft : WaveWariai) {
        const int bosses = waveBossAddSumTimes / static_cast<int>(WaveWariai.size());
        // With 6 bosses in 3 waves and 40 enemies, a share of 0.5 gives 2 + 20 + 1 = 23. A share
        // of 1 would give 43 and is capped at 40.
        triggers.push_back(std::min(enemyMaxTimes, bosses + toInt(shareLeft * float(enemyMaxTimes)) + 1));
    }
    return triggers;
}

// A total below the number of kinds still gives one of each.
std::vector<int> GetEnemyTimesList_WaveBoss(int waveBossAddSumTimes, int enemyTypeTimes) {
    std::vector<int> counts(static_cast<std::size_t>(enemyTypeTimes), 1);
    scatter(counts, waveBossAddSumTimes - enemyTypeTimes);
    return counts;
}

std::vector<int> SettingLastBossSumBaseAddTimes_ER(RandRangeInt range, EnemyEntries bossEnemyOneA) {
    auto counts = GetEnemyTimesList_WaveBoss(range.Get(), static_cast<int>(bossEnemyOneA.size()));
    GameConst_Battle::favourFrailestBoss(counts, bossEnemyOneA);
    return counts;
}

} // namespace BattleDataMana_Tool_EneTimes
