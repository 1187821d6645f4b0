/*
 * Turns levels and enemy data into the make-up of a battle: how many copies block knock-backs and
 * how often, how many normal enemies and bosses are added, and how many kinds the wave bosses are
 * of. Most rules are plain arithmetic on a level, flattened by knees so that growth slows down.
 * Others draw from the random source, some of them only under a condition, so reordering or adding
 * draws changes later results.
 */
#include "data/rules/battle_rules.h"

#include "data/enemies/enemy_record.h"
#include "data/rules/level_curve.h"
#include "map/route/node.h"
#include "shell/util/arrays.h"
#include "shell/util/math.h"

using namespace curve;
using engine::toInt;

namespace GameConst_Battle {
namespace {

// With this much resistance no copy blocks of its own accord.
constexpr float kNeverBlocks = 0.75f;
constexpr int kEasyBlocks = 7;

// A row applies from `copies` copies and from `level` upwards. The order matters, as the search
// stops at the first row that fits: 45 copies at level 100 with 3 blockers pass over the rows for
// 50 copies or level 150 and get 9. The last two rows fit any number of copies.
struct FewestBlockers {
    int copies;
    float level;
    int blockers;
};

// The first row that applies and would raise the count does.
constexpr FewestBlockers kFewestBlockers[] = {
    {50, 150, 15}, {40, 150, 13}, {30, 150, 10}, {50, 100, 10}, {40, 100, 9}, {30, 100, 8}, {50, 60, 9},
    {40, 60, 8},   {60, 30, 8},   {35, 30, 7},   {30, 30, 6},   {50, 22, 7},  {35, 22, 6},  {30, 22, 5},
    {40, 12, 6},   {35, 12, 5},   {50, 4, 5},    {30, 4, 4},    {0, 3, 3},    {0, 2, 1},
};

// Falls in a straight line from 1 at no resistance to 0.5 at 0.375 and 0 from 0.75 on. Callers
// deal with negative values themselves.
float stubbornness(float NK_s) {
    return std::max(1 - NK_s / kNeverBlocks, 0.0f);
}

// In each knee used here, start times factor plus offset gives the start again, as in 45 * 0.77 +
// 10.35 = 45. Keep that when changing one, or the count jumps at the knee.
int bentLevel(int level, std::initializer_list<Knee> knees) {
    return toInt(bentAbove(static_cast<float>(level), knees));
}

// Six bosses in three waves make two per wave, few enough for the one-in-three chance of a single
// kind. The test on `perWave` stands first, so larger waves skip that draw. No waves count as 0
// per wave, which avoids a division by zero.
int drawWaveKinds(int bosses, int waves) {
    engine::Random& random = engine::random();
    const int perWave = waves == 0 ? 0 : bosses / waves;
    if (perWave <= 2 && QVRRandom::chance(0.33f)) return 1;
    const int kinds = random.range(std::max(toInt(0.75f * float(bosses)), 1), bosses + 1);
    if (kinds >= 5) return random.range(3, 6);
    if (kinds >= 3 && QVRRandom::chance(0.5f)) return random.range(2, kinds + 1);
    return kinds;
}

} // namespace

float NK_BlockNK_s(float NK_s) {
    return NK_s < 0 ? 1 : stubbornness(NK_s) * 0.25f;
}

// Works in percent and returns a share. Below level 2 it returns before drawing anything.
float MapLV_AdjustAddBlockNK_s(int BattleLV) {
    if (BattleLV < 2) return 0;
    // clang-format off
    const float level = float(BattleLV) + valueAt(BattleLV, {
        {0, 15}, {4, 30}, {10, 40}, {12, 55}, {20, 60}, {25, 55}, {30, 60}, {40, 55}, {45, 50}, {60, 65},
        {90, 90}, {150, 120}});
    constexpr std::pair<float, float> kCeilings[] = {
        {4, 0.15f}, {6, 0.25f}, {7, 0.25f}, {8, 0.25f}, {8.5f, 0.25f}, {11, 0.5f}, {16, 0.5f}};
    // clang-format on
    float percent = engine::random().range(0.13f * level, 0.16f * level);
    // The ceilings rise, and each step works on the value that the one before left, so their order
    // is part of the result.
    for (const auto& [ceiling, pull] : kCeilings)
        QVRMath::XOver(percent, ceiling, pull);
    return percent * 0.01f;
}

int MapLV_AdjustEnemyTimesBlockNK(float MapLV, float BlockNK_s, int makeTimes) {
    // Adding 0.99 rounds nearly every fraction up: 10 copies at 0.25 give 3.49 and so 3. Above 10
    // only half of the excess counts, so 16 becomes 13.
    int blockers = toInt(float(makeTimes) * BlockNK_s + 0.99f);
    if (blockers > 10) blockers = blockers / 2 + 5;
    for (const FewestBlockers& fewest : kFewestBlockers)
        if (makeTimes >= fewest.copies && MapLV >= fewest.level && fewest.blockers > blockers)
            return fewest.blockers;
    return blockers;
}

// At level 3 the level gives 0 + 6 + 17 = 23. A resistance of 0.75 adds nothing, so an ordinary
// copy stays at 23, below the first knee; a wave boss adds the full 20. Negative resistance takes
// nearly all of the extra and then multiplies the bent result by ten.
int MapLV_AdjustBlockNKMaxTimes(int MapLV, float NK_s, bool isWaveBoss) {
    int fromLevel = MapLV / 10 * 10 + 2 * MapLV + 17;
    if (fromLevel > 100) fromLevel = fromLevel / 2 + 50;
    const int fullExtra = MapLV / 5 + 20;
    const int fromResistance = toInt((NK_s < 0 ? 0.9866667f : stubbornness(NK_s)) * float(fullExtra));
    const int sum = fromLevel + fromResistance + (isWaveBoss ? fullExtra : 0);
    const float blocks = bentAbove(float(sum), {{30, 0.5f, 15}, {60, 0.65f, 21}});
    return toInt(NK_s < 0 ? 10 * blocks : blocks);
}

int GetBlockNKEasyTimes() {
    return kEasyBlocks;
}

int GetBlockNKTimes(int BlockNKMaxTimes) {
    return QVRRandom::RandomRangeBase(10, BlockNKMaxTimes, 0.6f, 1);
}

// Every full five levels add two more enemies: level 24, below the knees, gives 24 + 8 = 32.
int MapLV_AddNormalEnemyTimes(int MapBattleTimesLV) {
    const int level = bentLevel(
        MapBattleTimesLV, {{45, 0.77f, 10.35f}, {60, 0.77f, 13.8f}, {80, 0.77f, 18.4f}, {140, 0.5f, 70}});
    return level + 2 * (level / 5);
}

int MapLV_AddWaveBossTimes(const DO_Excel_MapEnemyGroup::Param& mapData, int MapBattleTimesLV) {
    if (mapData.Wave.empty()) return 0;
    const int level = bentLevel(MapBattleTimesLV, {{150, 0.5f, 75}, {250, 0.5f, 125}});
    float bosses = float(level) / 30;
    if (mapData.WaveBossSumBaseAddTimes.num <= 4 && level >= 7) bosses += float(mapData.Wave.size());
    bosses = sumTo(level, bosses, {{20, 1.8f}, {30, 0.2f}, {50, 1.8f}, {60, 0.2f}, {70, 0.5f}, {80, 0.5f}});
    // Past four times the group's maximum only half of the excess counts. The group's own factor
    // is applied after this, so the knee does not dampen it.
    const auto most = static_cast<float>(mapData.WaveBossSumBaseAddTimes.Max());
    return toInt(bentAbove(bosses, {{4 * most, 0.5f, 2 * most}}) * mapData.WaveBossLVUPEneTimes_s);
}

int MapLV_AddLastBossTimes(int MapLV, std::span<int> addBoss,
                           std::span<const EnemyBattleData_DatabaseOne> bossEnemyOneA) {
    const int level = bentLevel(MapLV, {{90, 0.5f, 45}, {125, 0.6f, 50}, {170, 0.8f, 34}});
    // Later bosses come more slowly: at level 70 the first gets 70 / 30 = 2, the second 70 / 62 =
    // 1 and the third 70 / 64 = 1.
    for (int i = 0; i < std::ssize(addBoss); ++i)
        addBoss[i] = level / (i == 0 ? 30 : 60 + 2 * i);
    favourFrailestBoss(addBoss, bossEnemyOneA);
    return QVRArray::Sum(addBoss);
}

// The spans are parallel, so `bosses` must not be longer than `counts`. Counts of 2 and 1 for
// bosses with 900 and 300 hit points become 1 and 2, and the sum stays the same. With equal hit
// points both searches find the first boss and nothing is swapped.
void favourFrailestBoss(std::span<int> counts, std::span<const EnemyBattleData_DatabaseOne> bosses) {
    if (counts.empty()) return;
    const auto hitPoints = [](const EnemyBattleData_DatabaseOne& boss) { return boss.enemyBaseData->HP; };
    int& frailest = counts[std::ranges::min_element(bosses, {}, hitPoints) - bosses.begin()];
    int& toughest = counts[std::ranges::max_element(bosses, {}, hitPoints) - bosses.begin()];
    if (frailest < toughest) std::swap(frailest, toughest);
}

int AddWaveBaseTimes_LowLVSpecial(int baseTimes, const MapInfoOne_OPD& info) {
    return info.GetMapBaseLV(false) < 7 ? 2 : baseTimes;
}

// The cap is applied after the draw, and the floor of 1 after the cap, so even a cap of 0 leaves
// one kind.
int AddWaveTypeTimes(int WaveBossTimes, int WaveTimes, bool Lv4Ene_WaveBossTimes, int lv4EneTimes) {
    const int kinds = drawWaveKinds(WaveBossTimes, WaveTimes);
    return std::max(Lv4Ene_WaveBossTimes ? std::min(kinds, lv4EneTimes) : kinds, 1);
}

float GetRandamBase1_A() {
    return QVRRandom::plusMinus_range_base1(0.1f, 0.1f);
}

float GetRandamBase1_B() {
    return QVRRandom::plusMinus_range_base1(0.18f, 0.14f);
}

float GetRandamBase1_C() {
    return QVRRandom::plusMinus_range_base1(0.22f, 0.1f);
}

} // namespace GameConst_Battle
