/*
 * Turns experience into levels, and levels into bonuses, through ascending threshold tables built
 * at compile time. Both level curves share two lookups: one counts the thresholds reached, the
 * other reads the threshold still ahead. The forms without an argument fetch the saved value and
 * pass it to the form that takes one, so both give the same result for the same progress. The
 * arena bonus needs no table: it falls in three straight pieces as the rank's share grows.
 */
#include "data/rules/growth.h"

#include "engine/core/math.h"
#include "save/player_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Entry i is the experience at which level i + 1 begins.
using Thresholds = std::span<const double>;

constexpr double kOutOfReach = 1e25;

constexpr auto KageKenExpTable = [] {
    // Up to threshold `last`, each step is this much larger than the one before.
    constexpr struct {
        std::size_t last;
        double growth;
    } kStretches[] = {{6, 2000},    {21, 3000},   {30, 5000},   {75, 20000},
                      {125, 30000}, {275, 50000}, {369, 100000}};

    std::array<double, 370> table{500, 1500, 3000, 7000};
    std::size_t i = 4;
    for (const auto& stretch : kStretches) {
        // The step itself grows: the last given step is 4000, so entry 4 is 7000 + 4000 + 2000 =
        // 13000. `i` carries on from one stretch to the next, and the final `last` must be the
        // table's last index, or the tail would stay 0 and break the ascending order that the
        // search needs.
        for (; i <= stretch.last; ++i)
            table[i] = table[i - 1] + (table[i - 1] - table[i - 2]) + stretch.growth;
    }
    return table;
}();

constexpr std::array<double, 70> GoldExpTable{
    2000,      5000,      9000,      14000,     19000,     25000,     33000,     41000,     51000,
    61000,     72000,     85000,     100000,    115000,    130000,    155000,    185000,    225000,
    275000,    350000,    450000,    553000,    660000,    862000,    1167000,   1575000,   2076000,
    2826000,   3827000,   4831000,   5840000,   7396000,   9485000,   12507000,  16562000,  21650000,
    27671000,  34725000,  42812000,  51832000,  61885000,  72971000,  84990000,  98042000,  112127000,
    127145000, 143196000, 160280000, 178297000, 197347000, 217430000, 238446000, 260495000, 283577000,
    307592000, 317592000, 327716000, 338001000, 348399000, 358827000, 389140000, 424786000, 465765000,
    511077000, 561722000, 617700000, 678011000, 743655000, 814632000, 889942000,
};

// An exact hit counts as reached: with a first threshold of 500, 499 gives level 0 and 500 gives
// level 1.
int levelOf(Thresholds table, double exp) {
    return static_cast<int>(std::ranges::upper_bound(table, exp) - table.begin());
}

double nextThreshold(Thresholds table, int lv) {
    if (lv < 0) return 0;
    return lv < std::ssize(table) ? table[static_cast<std::size_t>(lv)] : kOutOfReach;
}

double savedCrystalExp() {
    return std::floor(DataVI38W::GetGoldSilverCrystal());
}

} // namespace

namespace GameConst_ShadowSword {

int GetLV_Gold(double exp) {
    return levelOf(KageKenExpTable, exp);
}

double GetNextExpLine(int lv) {
    return nextThreshold(KageKenExpTable, lv);
}

float GetParame_Gold(double exp, int plusLV) {
    const int level = plusLV + GetLV_Gold(exp);
    // Level 8 gives 16 + 0 - 2 + 4 = 18 and level 9 gives 18 + 6 - 0 + 4 = 28; the whole-number
    // division makes that jump at each ninth level.
    const int gold = 2 * level + 6 * (level / 9) - level % 3 + 4;
    return static_cast<float>(gold);
}

} // namespace GameConst_ShadowSword

namespace GameConst_Crystal {

int GetLV_Gold() {
    return GetLV_Gold(savedCrystalExp());
}

int GetLV_Gold(double exp) {
    return levelOf(GoldExpTable, exp);
}

bool IsMaxLV() {
    return GetLV_Gold() == std::ssize(GoldExpTable);
}

double GetNextExpLine_Gold(int lv) {
    return nextThreshold(GoldExpTable, lv);
}

float GetParame_Gold() {
    return GetParame_Gold(savedCrystalExp());
}

float GetParame_Gold(double exp) {
    const int level = GetLV_Gold(exp);
    // Level 1 gives 0.06 and level 70 gives 0.75; level 0 is split off because the formula would
    // give it 0.05.
    return level == 0 ? 0 : 0.01f * static_cast<float>(level) + 0.05f;
}

} // namespace GameConst_Crystal

namespace GameConst_Tougizyou {

float GetAddKyoukasekiBairitu() {
    using namespace DataVI38W;
    const int rank = engine::toInt(GetOtherDict(OtherDictID::Slime1MyRank));
    const int rankCount = engine::toInt(GetOtherDict(OtherDictID::Slime1MaxRank));
    // The count is tested here because the next line divides by it.
    if (!IsOtherDict(OtherDictID::Slime1MyRank) || rankCount == 0) return 0;
    return GetAddKyoukasekiBairitu(static_cast<float>(rank) / static_cast<float>(rankCount));
}

float GetAddKyoukasekiBairitu(float w) {
    // The pieces meet at their ends: 50 at 0, 30 at 0.25, 10 at 0.75 and 0 at 1. Rank 5 of 20 is a
    // share of 0.25 and gives 30.
    if (w >= 0 && w <= 0.25f) return 50 - 80 * w;
    if (w > 0.25f && w <= 0.75f) return 30 - 40 * (w - 0.25f);
    return 10 - 40 * (w - 0.75f);
}

} // namespace GameConst_Tougizyou
