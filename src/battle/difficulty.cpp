/*
 * Turns the damage that the guarded sword has taken into factors that ease the enemies. SetLV must
 * run first in a battle: it fixes the stage's power, the hit points to measure against and the
 * special adjustments. SetDamageW then turns damage into a share from 0 to 1. The factor functions
 * look that share up in a ladder of steps and blend the result with 1 by the stage's power, unless
 * a special adjustment gives a fixed value.
 */
#include "battle/difficulty.h"

#include "data/rules/battle_rules.h"
#include "engine/core/random.h"
#include "save/main_record.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace StatBattleDataMana {
namespace {

// Up to this base level the sword's damage is not measured.
constexpr int kLastUnmeasuredLevel = 5;
// A player who has lost before is given a hand on this level.
constexpr int kRetryLevel = 3;
constexpr int kLastBeginnerLevel = 11;
// Hit points beyond this count half.
constexpr double kFullyCountedHp = 200;
// High enough to matter little: the roll adds at most about 1% and 1, so this ceiling is reached
// only by attacks of some 9800 and more.
constexpr double kNoRollLimit = 99;
constexpr double kLeastDamage = 2;

double SettingHPM = 1;
// How strongly the damage acts on this stage.
float damageWPower = 1;
// The damage so far as a share of the hit points.
double damageW = 0;
// The special adjustments (kindan tyousei): on the retry level, for beginners, and for those who keep losing.
bool isKindanTyousei = false;
bool isKindanTyousei11 = false;
bool isKindanTyousei112 = false;

struct Rung {
    double below;
    float value;
};

float climb(double measure, std::initializer_list<Rung> ladder, float top) {
    // Rungs must stand in rising order, as the first bound above the measure wins. A measure equal
    // to a bound falls to the next rung.
    for (const Rung& rung : ladder)
        if (measure < rung.below) return rung.value;
    return top;
}

float factor(std::initializer_list<Rung> ladder, float top) {
    // With a power of 0.35, a rung of 0.8 gives 0.65 + 0.28 = 0.93.
    return 1 - damageWPower + damageWPower * climb(damageW, ladder, top);
}

float powerAt(int baseLV) {
    // So small a power all but switches the ladders off on this level; the fixed values of
    // isKindanTyousei take their place.
    if (baseLV == kRetryLevel) return 0.001f;
    return climb(baseLV,
                 {{6, 0.9f}, {8, 0.75f}, {10, 0.55f}, {20, 0.35f}, {22, 0.45f}, {24, 0.6f}, {26, 0.8f}}, 1);
}

void setAirHeights(int battleLV) {
    using GameConst_Battle::AirMaxH_EndLV_s, GameConst_Battle::AirMaxH_LV1_s;
    const float m =
        std::min(static_cast<float>(battleLV) * (1 - AirMaxH_LV1_s) / AirMaxH_EndLV_s + AirMaxH_LV1_s, 1.0f);
    MoveTypeAirAdjustMaxH = m;
    // All forms meet at 1 when m is 1. At m = 0.5 the hard form is 0.35, the light one 0.625 and
    // the lightest 0.7.
    MoveTypeAirAdjustMaxH_Hard = 0.4f * m + 0.6f * m * m;
    MoveTypeAirAdjustMaxH_Light = 0.75f * m + 0.25f;
    MoveTypeAirAdjustMaxH_LightLight = 0.6f * m + 0.4f;
}

} // namespace

void SetLV(int baseLV, int battleLV, double hpm) {
    MapBaseLV = baseLV;
    // 300 hit points are measured as 250.
    SettingHPM = hpm > kFullyCountedHp ? (hpm + kFullyCountedHp) / 2 : hpm;
    damageWPower = powerAt(baseLV);
    setAirHeights(battleLV);

    // Without a record, the player counts as never having lost.
    const int gameOvers = DataVIro38::inst ? DataVIro38::inst->gameOverTiems.value() : 0;
    isKindanTyousei = baseLV == kRetryLevel && gameOvers > 0;
    isKindanTyousei11 = baseLV <= kLastBeginnerLevel;
    isKindanTyousei112 = isKindanTyousei11 && gameOvers > 1;
}

void SetDamageW(double DamageHP) {
    damageW = MapBaseLV <= kLastUnmeasuredLevel ? 0 : std::clamp(DamageHP / SettingHPM, 0.0, 1.0);
}

// clang-format off
float EneAirSpeed_s() {
    return factor({{0.12, 1}, {0.16, 0.94f}, {0.2, 0.9f}, {0.25, 0.88f}, {0.3, 0.86f}, {0.4, 0.84f},
                   {0.5, 0.82f}, {0.6, 0.78f}}, 0.75f);
}

float EneJumpTime_s() {
    if (isKindanTyousei) return 0.75f;
    return factor({{0.12, 1}, {0.16, 0.94f}, {0.2, 0.88f}, {0.25, 0.84f}, {0.3, 0.82f}, {0.4, 0.8f},
                   {0.5, 0.78f}, {0.6, 0.76f}}, 0.75f);
}

float EneJumpingTime_s() {
    if (isKindanTyousei) return 1.09f;
    return factor({{0.15, 1}, {0.2, 1.03f}, {0.25, 1.06f}, {0.3, 1.08f}, {0.4, 1.09f}, {0.55, 1.1f},
                   {0.7, 1.11f}}, 1.12f);
}

float EneAtkTime_s() {
    return factor({{0.2, 1}, {0.25, 0.985f}, {0.3, 0.97f}, {0.4, 0.96f}}, 0.95f);
}

float EneStartATKAnimeTime_s() {
    if (isKindanTyousei11) return 1.25f;
    return factor({{0.15, 1}, {0.2, 1.05f}, {0.25, 1.1f}, {0.3, 1.15f}, {0.4, 1.2f}, {0.55, 1.25f},
                   {0.65, 1.275f}}, 1.3f);
}
// clang-format on

float EneHazusu_s() {
    // This is added to a chance, so its neutral value is 0 and it is scaled by the power instead
    // of being blended with 1.
    return damageWPower * climb(damageW, {{0.2, 0}, {0.3, 0.02f}, {0.45, 0.04f}, {0.6, 0.06f}}, 0.08f);
}

float AddCritical_s() {
    return damageWPower * climb(damageW, {{0.2, 0}, {0.3, 0.004f}, {0.45, 0.008f}}, 0.012f);
}

double EneAtkPlusRangeLimit() {
    // Levels up to 5 have the power but a share of 0, so the ceiling tightens only from base level
    // 26 on.
    if (damageWPower < 0.9f || damageW < 0.2) return kNoRollLimit;
    return climb(damageW, {{0.3, 2}, {0.5, 1}}, 0);
}

double rollSwordDamage(double attack, double defence) {
    engine::Random& random = engine::random();
    const double spread = random.range(0.99f, 1.01f);
    const int offset = random.range(-1, 2);
    const double defenceShare = random.range(0.9f, 1.0f);
    // The ceiling acts before the defence is taken off. An attack of 100 that rolls 102 under a
    // limit of 0 counts as 100; a defence of 20 at a share of 0.9 leaves 82.
    const double damage =
        std::min(attack + EneAtkPlusRangeLimit(), attack * spread + offset) - defence * defenceShare;
    if (damage >= kLeastDamage) return std::floor(damage);
    return random.value() < 0.334f ? kLeastDamage : kLeastDamage + 1;
}

int IsHitMapSordTyosei() {
    // The order decides: the retry level gets 2 here before the next test would give it 1. Levels
    // 4 to 11 get 2, or 3 after two defeats.
    if (isKindanTyousei) return 2;
    if (MapBaseLV <= kRetryLevel) return 1;
    if (isKindanTyousei112) return 3;
    return isKindanTyousei11 ? 2 : 0;
}

} // namespace StatBattleDataMana
