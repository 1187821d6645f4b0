/*
 * Turns a level, a map row and a stage's own factor into factors for enemies and bosses: attack,
 * hit points, speed, bullets and firing pauses. The functions share no state beyond the constants
 * here, so they can be called in whatever order. Most follow one path: a step table picks or sums
 * a figure for the level, a bend flattens it past a knee, and the result is scaled. For attack,
 * hit points and speed on the map, this growth is then added to the stage factor.
 */
#include "data/rules/battle_rules.h"
#include "data/rules/level_curve.h"
#include "engine/core/math.h"

#include <algorithm>
#include <array>

using namespace curve;

namespace GameConst_Battle {
namespace {

// Every fifth row of the map is tougher.
using RowFactors = std::array<float, 5>;
constexpr RowFactors kAttackRows{1.06f, 1.02f, 1.01f, 1, 1.01f};
constexpr RowFactors kHitPointRows{1.07f, 1.06f, 1.01f, 1.03f, 1.06f};
constexpr RowFactors kSpeedRows{1.05f, 1.02f, 1.01f, 1, 1.01f};
constexpr RowFactors kWaveBossRows{1.023f, 1.015f, 1, 1.005f, 1.015f};
constexpr RowFactors kLastBossRows{1.045f, 1.025f, 1.007f, 1.02f, 1.025f};

// Above this level attack and hit points grow faster than linearly.
constexpr int kLateGame = 50;
constexpr float 弾丸速度 = 1.08f;
// Below this level enemies pause longer between shots.
constexpr float kGentleUntil = 7;

float rowFactor(const RowFactors& factors, int NY) {
    // The unsigned remainder stays between 0 and 4, so the index is in range. Row 7 gets entry 2.
    return factors[static_cast<std::size_t>(NY) % factors.size()];
}

// Zero at or below the threshold, so terms built on it vanish without a branch. Being a float, it
// keeps later divisions fractional.
float levelsAbove(int level, int threshold) {
    return static_cast<float>(std::max(level - threshold, 0));
}

} // namespace

// The steps are tables, and read better as they stand here.
// clang-format off

float MapLV_ATK_s(float MapStage_ATK_s, int BaseLV, int BattleLV, float BattleLV_s, int NY) {
    const float slope = valueAt(BattleLV, {
        {0, 0.6f}, {25, 0.55f}, {45, 0.52f}, {64, 0.48f}, {72, 0.46f}, {76, 0.44f}, {145, 0.49f},
        {180, 0.52f}, {200, 0.57f}, {300, 0.62f}, {400, 0.67f}, {500, 0.72f}, {600, 0.77f}, {700, 0.82f},
        {800, 0.87f}, {900, 0.92f}, {1000, 0.97f}});
    float offset = valueAt(BaseLV, {
        {0, 0}, {4, -0.04f}, {5, -0.12f}, {6, -0.16f}, {7, -0.2f}, {8, -0.26f}, {10, -0.16f}, {12, -0.18f}});
    offset = sumTo(BattleLV, offset, {
        {13, 0.04f}, {18, 0.06f}, {20, -0.02f}, {28, -0.02f}, {40, 0.06f}, {62, -0.03f}, {66, -0.05f},
        {70, -0.05f}, {90, 0.09f}, {114, -0.14f}});
    // Up to level 50 the offset stays unbent; without the branch the 0.12 that a low base level
    // reaches at level 45 would be bent too. At level 60 late is 10, and 0.12 + 0.4 = 0.52 joins
    // the offset before the bends.
    if (const float late = levelsAbove(BattleLV, kLateGame); late > 0)
        offset = bentAbove(0.012f * late + 0.004f * late * late + offset, {
            {0.1f, 0.3f, 0.07f}, {0.5f, 0.3f, 0.35f}, {2, 0.5f, 1}, {5, 0.5f, 2.5f}});
    const float growth = slope * (offset + BattleLV_s) * MapStage_ATK_s * rowFactor(kAttackRows, NY);
    return bentAbove(growth + MapStage_ATK_s, {{2, 0.5f, 1}});
}

float MapLV_HP_s(float MapStage_HP_s, int BaseLV, int BattleLV, float BattleLV_s, int NY) {
    float slope = valueAt(BaseLV, {
        {0, 1.75f}, {5, 1.81f}, {9, 1.9f}, {10, 1.93f}, {11, 1.95f}, {12, 2}, {13, 2.05f}, {17, 1.96f},
        {18, 1.94f}, {19, 2}, {20, 2.05f}});
    slope = sumTo(BattleLV, slope, {
        {13, 0.2f}, {14, 0.1f}, {15, 0.05f}, {17, 0.2f}, {18, 0.25f}, {19, 0.25f}, {20, 0.2f}, {26, 0.2f},
        {28, 0.2f}, {30, 0.25f}, {39, 0.1f}, {40, 0.1f},
        {54, -0.2f}, {56, -0.2f}, {58, -0.2f}, {60, -0.2f}, {64, -0.15f}, {66, -0.15f}, {68, -0.2f},
        {70, -0.2f}, {72, -0.05f}, {74, -0.05f}, {76, -0.04f}, {82, -0.04f}, {84, -0.06f}, {86, -0.06f},
        {88, -0.06f}, {90, -0.06f}, {92, -0.06f}, {94, -0.02f},
        {99, 0.04f}, {104, -0.05f}, {108, -0.05f}, {110, -0.06f},
        {150, 0.05f}, {160, 0.08f}, {180, 0.07f}, {200, 0.1f}, {210, 0.08f}, {220, 0.05f}, {240, 0.05f},
        {280, 0.05f}, {300, 0.03f}, {350, 0.07f}, {400, 0.03f}, {450, 0.03f}});
    const float late = levelsAbove(BattleLV, kLateGame);
    const float offset = bentAbove(0.009f * late + 0.0032f * late * late, {
        {0.1f, 0.3f, 0.07f}, {0.5f, 0.25f, 0.375f}, {1.4f, 0.5f, 0.7f}, {2.5f, 0.5f, 1.25f}});
    return slope * MapStage_HP_s * (offset + BattleLV_s) * rowFactor(kHitPointRows, NY) + MapStage_HP_s;
}

float MapLV_Speed_s(float MapStage_Speed_s, int BattleLV, float BattleLV_s, int NY) {
    const float level = bentAbove(BattleLV_s, {
        {0.37f, 0.75f, 0.0925f}, {0.55f, 0.75f, 0.1375f}, {0.8f, 0.5f, 0.4f}, {1, 0.8f, 0.2f},
        {1.1f, 0.85f, 0.165f}, {1.2f, 0.8f, 0.24f}, {1.3f, 0.8f, 0.26f}, {1.4f, 0.4f, 0.84f},
        {1.5f, 0.4f, 0.9f}});
    const float offset = valueAt(BattleLV, {
        {0, 0}, {4, 0.007f}, {6, 0.01575f}, {7, 0.0245f}, {8, 0.0315f}, {10, 0.03675f}, {13, 0.04235f},
        {19, 0.0511f}, {23, 0.0546f}, {38, 0.05285f}, {46, 0.0511f}, {50, 0.05285f}, {90, 0.051975f},
        {150, 0.055475f}, {190, 0.058975f}, {230, 0.062475f}});
    return (0.044f * level + offset) * MapStage_Speed_s * rowFactor(kSpeedRows, NY) + MapStage_Speed_s;
}

// Works downwards: a stage value of 0.6 with LV1_s 1.5 at level 30 leaves 0.6 - 0.15 - 0.004 =
// 0.446, which the upper bend lifts to 0.4595. The floor of 0.1 comes last.
float MapLV_NK_s(float MapStage_NK_s, int LV, float LV1_s) {
    const float loss = valueAt(LV, {{0, 0}, {10, 0.001f}, {25, 0.004f}, {50, 0.009f}});
    const float left = MapStage_NK_s - 0.1f * LV1_s - loss;
    return std::max(bentBelow(left, {{0.5f, 0.75f, 0.125f}, {0.3f, 0.5f, 0.15f}}), 0.1f);
}

float WaveBoss_ATK_s(int LV) {
    return levelsAbove(LV, 200) / 200 + valueAt(LV, {
        {0, 1.4f}, {6, 1.45f}, {7, 1.52f}, {8, 1.55f}, {10, 1.54f}, {17, 1.5f}, {20, 1.46f}, {150, 1.5f}});
}

float WaveBoss_HP_s(int LV, int NY) {
    if (LV < 13)
        return valueAt(LV, {{0, 4}, {7, 4.8f}, {8, 5.7f}, {9, 5.9f}, {10, 5.7f}, {11, 5.4f}, {12, 5}});
    const float row = rowFactor(kWaveBossRows, NY);
    // The line counts from 200 but takes over at 230, where it gives 6.494 against the table's 6,
    // before the row factor. Level 400 makes 8.16, bent to 8.08.
    if (LV >= 230) return row * bentAbove(levelsAbove(LV, 200) / 100 * 0.98f + 6.2f, {{7.8f, 0.5f, 4}});
    return row * valueAt(LV, {
        {0, 4.5f}, {20, 4.55f}, {30, 4.65f}, {40, 4.8f}, {50, 5}, {70, 5.25f}, {80, 5.3f}, {90, 5.4f},
        {100, 5.5f}, {110, 5.6f}, {120, 5.7f}, {160, 5.8f}, {190, 5.9f}, {210, 6}});
}

float WaveBoss_Speed_s(int LV) {
    // Level 500 gives 0.4, bent to 0.3. The cap below is reached at level 600, so the speed tops
    // out at 1.57.
    const float late = bentAbove(levelsAbove(LV, 300) / 500, {{0.2f, 0.5f, 0.1f}});
    return std::min(late, 0.4f) + valueAt(LV, {
        {0, 1.04f}, {4, 1.14f}, {5, 1.13f}, {6, 1.1f}, {7, 1.08f}, {8, 1.1f}, {9, 1.11f}, {10, 1.12f},
        {11, 1.125f}, {13, 1.13f}, {30, 1.14f}, {40, 1.15f}, {50, 1.16f}, {70, 1.166f}, {100, 1.168f},
        {200, 1.17f}});
}

float WaveBoss_BlockNK_s(int LV) {
    return valueAt(LV, {{0, 0.8f}, {6, 0.85f}, {9, 0.9f}, {12, 0.85f}, {14, 0.9f}, {16, 0.8f}, {51, 0.85f}});
}

float MapLV_LastBoss_ATK_s(int LV, float LV_s) {
    const float attack = sumTo(LV, 1 + 0.1f * LV_s, {
        {30, -0.01f}, {38, -0.02f}, {44, -0.02f}, {48, -0.02f}, {50, -0.04f}, {55, -0.04f}, {56, -0.04f},
        {60, -0.04f}, {61, -0.04f}, {70, -0.02f}, {100, -0.02f}});
    return std::min(bentAbove(attack, {{1.1f, 0.5f, 0.55f}}), 1.2f);
}

float MapLV_LastBoss_HP_s(int LV, float LV_s, int NY) {
    // The first 0.05 of LV_s counts for nothing, and the row scales the gain alone, so the base is
    // at least 1.
    const float base = bentAbove(std::max(LV_s - 0.05f, 0.0f) * 0.2f * rowFactor(kLastBossRows, NY) + 1, {
        {1.1f, 0.5f, 0.55f}, {1.2f, 0.5f, 0.6f}, {1.4f, 0.5f, 0.7f}});
    if (LV < 20) return sumTo(LV, base, {{18, 0.04f}});
    // Each band lifts the base further: a base of 1 becomes 1.125 at level 25 and, with the
    // table's 0.02, about 1.32 at level 70.
    if (LV < 60) return sumTo(LV, 1.025f * base + 0.1f, {
        {30, -0.02f}, {40, 0.02f}, {45, 0.02f}, {50, 0.04f}, {55, 0.04f}, {56, 0.03f}});
    return levelsAbove(LV, 400) * 0.0125f * 0.01f + sumTo(LV, 1.025f * 1.025f * base + 0.25f, {
        {61, 0.02f}, {95, -0.02f}, {100, -0.04f}, {110, -0.02f}, {120, -0.02f}, {130, -0.03f}, {150, 0.01f},
        {165, -0.02f}, {180, -0.02f}, {190, -0.02f}, {200, -0.02f}, {250, -0.02f}});
}

float MapLV_LastBoss_Speed_s(int BaseLV, int LV, float LV_s) {
    float speed = sumTo(BaseLV, 1 + 0.07f * LV_s, {{4, 0.01f}, {8, 0.01f}, {14, -0.01f}, {16, -0.01f}});
    speed = sumTo(LV, speed, {
        {18, -0.01f}, {20, -0.01f}, {40, -0.01f}, {50, -0.02f}, {55, -0.02f}, {56, -0.02f}, {60, -0.03f},
        {61, -0.03f}, {70, -0.03f}, {100, 0.02f}, {150, 0.02f}, {200, 0.02f}});
    return std::min(bentAbove(speed, {{1.08f, 0.5f, 0.54f}, {1.12f, 0.5f, 0.56f}}), 1.2f);
}

float MapLV_EneAtkBulletSpeed(float MapLV) {
    // The straight part stops at level 100 while the steps go on to 400, after which the speed
    // stays at 0.58.
    return sumTo(engine::toInt(MapLV), 弾丸速度 - 0.002f * std::min(MapLV, 100.0f), {
        {8, -0.05f}, {30, -0.05f}, {50, -0.05f}, {90, -0.025f}, {100, -0.025f}, {150, -0.025f},
        {200, -0.025f}, {300, -0.025f}, {400, -0.025f}});
}

// clang-format on

float MapLV_LastBoss_NK_s(float LV_s) {
    return std::max(bentBelow(1 - 0.1f * LV_s, {{0.8f, 0.5f, 0.4f}}), 0.6f);
}

double LastATKAdjust(double lastATK) {
    // Inputs between 16 and 17 all become 16, so a larger input never ends below a smaller one.
    if (lastATK > 16) lastATK = std::max(lastATK - 1, 16.0);
    // The knees must rise, since each one bends what the one before left: 41 becomes 40, then 28.8
    // at 12, then 26.08 at 22, and 44 no longer applies.
    for (const double knee : {12, 22, 44})
        if (lastATK > knee) lastATK = 0.6 * lastATK + 0.4 * knee;
    return std::max(lastATK, 3.0);
}

// Bottoms out at 3.6 from level 80, while the maximum falls on to 7 at level 120, so the gap
// narrows but never closes. Level 5 gives 10.725 here and 22.5 there.
float MapLV_EneAtkMinInterval(float MapLV) {
    return 8 - 0.055f * std::min(MapLV, 80.0f) + 1.5f * std::max(kGentleUntil - MapLV, 0.0f);
}

float MapLV_EneAtkMaxInterval(float MapLV) {
    return 19 - 0.1f * std::min(MapLV, 120.0f) + 2 * std::max(kGentleUntil - MapLV, 0.0f);
}

} // namespace GameConst_Battle
