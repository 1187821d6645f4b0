/*
 * Files enemies under the roster levels that their rows list, then draws from those levels the
 * kinds for a random group. ERGARangeTimesCheck fits a group's ranges to the roster, and the
 * pickers turn the ranges into counts and the counts into enemies. Forced enemies are kept apart:
 * they are added to the normal picks but replace the usual draw for bosses. The levels store
 * pointers, so the records must outlive the roster and stay where they are.
 */
#include "data/enemies/roster.h"

#include "data/enemies/enemy_record.h"
#include "data/rules/battle_rules.h"
#include "debug/debug_log.h"
#include "shell/util/arrays.h"
#include "shell/util/collections.h"

#include <algorithm>

using namespace RosterLevel;

namespace {

constexpr int ERLVMAX = 6;
constexpr int kMostForcedLevels = 5;
constexpr int kFirstAirCode = 500000;
constexpr int kStandInTries = 11;

int countOf(const EnemyList& list) {
    return static_cast<int>(list.size());
}

// The counts drawn from a range.
struct SumGroAir {
    explicit SumGroAir(const std::optional<GRound_Air_RangeTimes>& range) {
        // A missing range takes no draws, while a present one takes three even if all its counts
        // are zero.
        if (!range) return;
        grond = RandRangeInt{range->cg, range->cgr}.Get();
        air = RandRangeInt{range->ca, range->car}.Get();
        grondAndAir = RandRangeInt{range->cga, range->cgar}.Get();
    }

    // Turns the count of either kind into counts of each, about a third of it in the air.
    void settle(const EnemyList& groundList, const EnemyList& airList) {
        if (grondAndAir > 0) {
            // A single enemy stays on the ground. Otherwise 7 become 2 in the air and 5 on the
            // ground, with at least one in the air if the level has air enemies. These replace the
            // separate counts drawn before.
            air = grondAndAir == 1 ? 0 : std::min(countOf(airList), std::max(1, grondAndAir / 3));
            grond = grondAndAir - air;
        }
        // With no ground enemies, one air enemy makes sure that the level yields something. The
        // ground count is not turned into air enemies one for one.
        if (grond > 0 && groundList.empty()) air = std::max(air, 1);
    }

    bool any() const { return grondAndAir + grond + air > 0; }

    int grondAndAir = 0;
    int grond = 0;
    int air = 0;
};

// The first that fits the level and is not excluded, from a random place on; or null.
const EnemyData_DatabaseOne* GetEnemyUnique(const EnemyList& list, int baseLV, const EnemyList& zyogaiA) {
    if (list.empty()) return nullptr;
    // There is a single draw however many enemies are passed over, and none for an empty list. The
    // search wraps round, so each enemy is tried once.
    const int start = engine::random().range(0, countOf(list) * 100);
    for (int i = 0; i < countOf(list); ++i) {
        const auto* enemy = list[(start + i) % countOf(list)];
        if (enemy->IsMapLVOK(baseLV) && !QVRArray::IsEqual_1vsN(enemy, zyogaiA)) return enemy;
    }
    return nullptr;
}

// The enemy being tested is in the picked list itself, so only a count above 1 means that another
// shares its group.
bool IsDuplicationEne(const EnemyData_DatabaseOne& enemy, const EnemyList& picked) {
    return enemy.ER_Group > 0 &&
           std::ranges::count(picked, enemy.ER_Group, &EnemyData_DatabaseOne::ER_Group) > 1;
}

// Takes `count` at random, then replaces look-alikes and those outside their levels while others are left.
// The shuffle draws once per element, whatever the count.
EnemyList GetEneList_Ground_Air(int count, int baseLV, EnemyList pool) {
    // The pool is a copy, so shuffling leaves the level's own order alone, on which later seeded
    // picks depend.
    QVRArray::shuffle(pool);
    // Everything from here on is a spare. Both passes below use up the same spares, so the level
    // check gets only what the look-alike check left.
    auto next = pool.begin() + std::clamp(count, 0, countOf(pool));
    EnemyList picked(pool.begin(), next);
    for (auto& enemy : picked)
        while (next != pool.end() && IsDuplicationEne(*enemy, picked))
            enemy = *next++;
    for (auto& enemy : picked)
        while (next != pool.end() && !enemy->IsMapLVOK(baseLV))
            enemy = *next++;
    return picked;
}

} // namespace

void EnemyRoster::Level::add(const EnemyData_DatabaseOne& enemy) {
    all.push_back(&enemy);
    (enemy.MoveType < kFirstAirCode ? ground : air).push_back(&enemy);
}

// Compares the most that a range can ask for with what there is: a base of 2 and an extra of 1
// need 3 enemies. The count of either kind is checked on its own, not on top of the other two.
bool EnemyRoster::Level::holds(const GRound_Air_RangeTimes& range) const {
    return countOf(ground) >= range.cg + range.cgr && countOf(air) >= range.ca + range.car &&
           countOf(all) >= range.cga + range.cgar;
}

EnemyList EnemyRoster::Level::pickForced(int baseLV, std::size_t most) const {
    EnemyList picked;
    for (const auto& [id, choices] : forced) {
        if (picked.size() == most) break;
        if (const auto* enemy = GetEnemyUnique(choices, baseLV, {})) picked.push_back(enemy);
    }
    return picked;
}

void EnemyRoster::Level::pickUnique(int baseLV, int count, EnemyList& picked) const {
    for (int i = 0; i < count; ++i) {
        const auto* enemy = GetEnemyUnique(all, baseLV, picked);
        // Later rounds would search the same list with the same exclusions, so the first failure
        // ends the loop.
        if (!enemy) return;
        picked.push_back(enemy);
    }
}

void EnemyRoster::add(const EnemyData_DatabaseOne& enemy) {
    const int forcedId = enemy.parame.ER_FA;
    int digits = enemy.parame.ER_LV == 0 ? kFirstNormal : enemy.parame.ER_LV;
    // Each decimal digit is a level, read from the right up to the first 0. 421 enters levels 1, 2
    // and 4, and the list of all normal ranks once for each of the two normal digits. Digits from
    // 7 up are skipped without ending the reading.
    for (int left = forcedId > 0 ? kMostForcedLevels : ERLVMAX; left > 0 && digits % 10 > 0;
         --left, digits /= 10) {
        const int level = digits % 10;
        if (level >= kCount) continue;
        if (forcedId > 0) {
            // Forced enemies of all three normal ranks go under the first, the only normal level
            // whose forced lists are read.
            levels_[level <= kLastNormal ? kFirstNormal : level].forced[forcedId].push_back(&enemy);
            continue;
        }
        if (level <= kLastNormal) levels_[kAnyNormal].add(enemy);
        levels_[level].add(enemy);
    }
}

void EnemyRoster::ERGARangeTimesCheck(RosterRanges& ranges) const {
    bool fits = true;
    // One normal level that falls short discards the requests of all of them.
    for (int level = kAnyNormal; level <= kLastNormal; ++level)
        if (ranges[level] && !levels_[level].holds(*ranges[level])) fits = false;
    if (!fits) {
        QDEBUG_LOG(ER("the ranges do not fit the roster, which gives any normal enemy instead"));
        // A range that is there still takes its draws, so it is zeroed rather than removed.
        for (int level = kFirstNormal; level <= kLastNormal; ++level)
            if (ranges[level]) ranges[level].emplace();
        ranges[kAnyNormal] = countOf(levels_[kAnyNormal].all) > 2 ? GRound_Air_RangeTimes{.cga = 2, .cgar = 1}
                                                                  : GRound_Air_RangeTimes{.cga = 1};
    }

    auto& great = ranges[kGreatBoss];
    const int available = countOf(levels_[kGreatBoss].all);
    if (!great || available >= great->cga + great->cgar) return;
    // Moves the difference between the great bosses' base count and their number to the last
    // bosses, so the two base counts keep their sum unless the floor of 0 steps in. Asking for 2
    // plus 1 with only 1 there leaves 1 great boss and adds one last boss.
    if (auto& lesser = ranges[kLastBoss]) lesser->cga = std::max(lesser->cga + great->cga - available, 0);
    great->cga = available;
    great->cgar = 0;
}

EnemyList EnemyRoster::GetNormalEnemyTypeList_FromER(int baseLV, const RosterRanges& ranges) const {
    // Forced enemies are drawn first, although they are appended last; moving this call would
    // change each draw after it.
    const EnemyList forced = levels_[kFirstNormal].pickForced(baseLV);
    std::vector<SumGroAir> counts;
    // All counts are drawn before the first pick, which keeps them independent of how many draws
    // the picks take.
    for (int level = kAnyNormal; level <= kLastNormal; ++level)
        counts.emplace_back(ranges[level]);

    EnemyList picked;
    for (int level = kAnyNormal; level <= kLastNormal; ++level) {
        const Level& from = levels_[level];
        SumGroAir& count = counts[level];
        if (!count.any()) continue;
        count.settle(from.ground, from.air);
        // A level that asks only for air enemies still shuffles its ground enemies, and node seeds count on
        // those draws.
        if (!from.ground.empty())
            OtherExtension::AddArray(picked, GetEneList_Ground_Air(count.grond, baseLV, from.ground));
        if (count.air >= 1)
            OtherExtension::AddArray(picked, GetEneList_Ground_Air(count.air, baseLV, from.air));
    }
    OtherExtension::AddArray(picked, forced);
    return picked;
}

EnemyList EnemyRoster::GetWaveBossTypeList_FromER(int baseLV, int WaveBossTimes, int WaveTimes) const {
    const Level& from = levels_[kWaveBoss];
    const int count = GameConst_Battle::AddWaveTypeTimes(WaveBossTimes, WaveTimes);
    if (!from.forced.empty()) return from.pickForced(baseLV, count);
    EnemyList bosses;
    from.pickUnique(baseLV, count, bosses);
    fillWithStandIns(baseLV, count, bosses);
    return bosses;
}

EnemyList EnemyRoster::GetLastBossTypeList_FromER(int baseLV, const RosterRanges& ranges) const {
    if (!levels_[kLastBoss].forced.empty()) return levels_[kLastBoss].pickForced(baseLV);
    // The lesser count is drawn first, but great bosses are picked first and so lead the list.
    // Both picks share one list, so an enemy filed at both levels is not taken twice.
    const int lesser = SumGroAir(ranges[kLastBoss]).grondAndAir;
    const int great = SumGroAir(ranges[kGreatBoss]).grondAndAir;
    EnemyList bosses;
    levels_[kGreatBoss].pickUnique(baseLV, great, bosses);
    levels_[kLastBoss].pickUnique(baseLV, lesser, bosses);
    fillWithStandIns(baseLV, lesser + great, bosses);
    return bosses;
}

const EnemyData_DatabaseOne* EnemyRoster::GetWaveBossOrLastBossFromERLV123(int baseLV) const {
    const auto *low = &levels_[1].all, *middle = &levels_[2].all, *high = &levels_[3].all;
    for (int tries = 1;; ++tries) {
        // Level 3 is named three times and level 2 twice, to favour the stronger ranks.
        const auto* enemy = QVRArray::GetRandamLists({high, high, high, middle, middle, low});
        // The eleventh try is accepted even if the enemy is outside its levels, so the loop ends
        // and a boss slot is rather filled badly than left empty.
        if (!enemy || enemy->IsMapLVOK(baseLV) || tries == kStandInTries) return enemy;
    }
}

void EnemyRoster::fillWithStandIns(int baseLV, int count, EnemyList& bosses) const {
    for (int slot = countOf(bosses); slot < count; ++slot)
        if (const auto* enemy = GetWaveBossOrLastBossFromERLV123(baseLV)) bosses.push_back(enemy);
}

const EnemyData_DatabaseOne* EnemyRoster::GetER_Debug_USE0() const {
    // Forced enemies are not searched, since they are in neither the air nor the ground list.
    for (const Level& level : levels_)
        for (const EnemyList* list : {&level.air, &level.ground})
            for (const auto* enemy : *list)
                if (enemy->parame.USE == 0) return enemy;
    return nullptr;
}
