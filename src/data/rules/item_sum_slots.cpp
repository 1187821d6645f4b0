// The older way of choosing a node's boxes, which every save's first run follows: the node gets a sum,
// and each box spends some of it.

#include "data/rules/level_curve.h"
#include "data/rules/reward_rules.h"
#include "data/rules/rule_basis.h"
#include "shell/util/random.h"

#include <algorithm>

namespace GameConst_Item {
namespace {

// From this run version on the sum starts higher, grows more slowly and ends early less often.
constexpr int kSteadierSumVersion = 133;

// The factor on a box's chance, for a draw below 0.5, below 0.75, and above.
struct Power {
    float high;
    float middle;
    float low;
};

struct Outcome {
    float below; // it is chosen by a draw below this; the last by any
    int level;
    Power power;
    float spendFactor = 0.9f;
    float endFactor = 1.05f;
    float firstSlotBonus = 0;
};

struct Band {
    float fromSum;
    float leastSpent;
    float mostSpent;
    std::vector<Outcome> outcomes;
};

constexpr Power k100{1.1f, 1.1f, 1};
constexpr Power k110{1.2f, 1.2f, 1.1f};
constexpr Power k090{0.99f, 0.99f, 0.9f};
constexpr Power k095{1.045f, 1.045f, 0.95f};
constexpr Power k132{1.54f, 1.43f, 1.32f};
constexpr Power k144{1.68f, 1.56f, 1.44f};
constexpr Power k156{1.74f, 1.62f, 1.56f};
constexpr Power k162{1.8125f, 1.6875f, 1.625f};
constexpr Power k175{1.9575f, 1.8225f, 1.755f};

// From the highest sum down. The powers above are named for their low value.
// clang-format off
const Band kBands[] = {
    {102, 68, 90, {{0.05f, 3, {2.03f, 1.89f, 1.82f}}, {0.4f, 4, k162}, {0.65f, 5, k144}, {0.8f, 6, k110},
                   {0.9f, 7, k100, 1, 1.3f}, {1, 8, k100, 1.1f, 1.6f}}},
    {84, 63, 74,  {{0.4f, 4, k162}, {0.725f, 5, k144}, {0.85f, 6, k110, 0.9f, 1.25f},
                   {1, 7, k095, 1.1f, 1.5f}}},
    {78, 57, 68,  {{0.4f, 4, k162}, {0.725f, 5, {1.44f, 1.44f, 1.32f}}, {0.875f, 6, k110, 0.9f, 1.25f},
                   {1, 7, k090, 1.1f, 1.5f}}},
    {70, 48, 59,  {{0.05f, 2, k156}, {0.15f, 3, k175}, {0.7f, 4, k162}, {0.9f, 5, k110},
                   {1, 6, k095, 1.1f, 1.5f}}},
    {58, 36, 47,  {{0.05f, 2, k156}, {0.15f, 3, k175}, {0.7f, 4, k162}, {0.95f, 5, k110, 0.9f, 1.3f},
                   {1, 6, k090, 1.1f, 1.5f}}},
    {46, 24, 34,  {{0.125f, 2, k156}, {0.5f, 3, {1.885f, 1.755f, 1.69f}}, {0.8f, 4, k132}, {1, 5, k110}}},
    {32, 11, 22,  {{0.4f, 3, k156, 0.9f, 1}, {0.85f, 4, {1.56f, 1.56f, 1.43f}, 0.9f, 1.15f},
                   {1, 4, {1.44f, 1.44f, 1.32f}, 0.95f, 1.15f}}},
    {25, 8, 12,   {{0.25f, 2, {1.54f, 1.43f, 1.43f}, 0.9f, 1.2f}, {0.6f, 3, {1.82f, 1.69f, 1.56f}, 0.9f, 1.4f},
                   {1, 3, k144, 0.95f, 1.15f, 0.01f}}},
    {20, 3, 7,    {{0.2f, 2, {1.47f, 1.365f, 1.365f}, 0.9f, 1}, {0.6f, 3, {1.512f, 1.404f, 1.296f}, 0.9f, 1.35f},
                   {1, 3, k132, 0.9f, 1.1f, 0.01f}}},
    {10, 1, 4,    {{0.1f, 1, k110, 0.9f, 1}, {0.4f, 2, k110, 0.9f, 1}, {1, 3, k132, 1.1f, 1.5f, 0.03f}}},
    {5, 2, 5,     {{0.2f, 1, k110, 1, 0.75f}, {1, 2, k110, 1, 0.75f, 0.01f}}},
    {0, 2, 5,     {{0.5f, 1, k100, 1, 0.75f}, {1, 2, k100, 1, 0.75f}}},
};
// clang-format on

// By box level from 1.
constexpr float kBaseChances[] = {0.115f, 0.118f, 0.124f, 0.095f, 0.062f, 0.044f,
                                  0.04f,  0.034f, 0.016f, 0.014f, 0.012f};

template <class Rows, class Test>
const auto& firstOrLast(const Rows& rows, Test matches) {
    return *std::find_if(std::begin(rows), std::end(rows) - 1, matches);
}

// A sum beyond the top band's start raises the chance further: up to double for the rarest boxes.
float surplusFactor(float sum, int level) {
    return std::clamp((sum - kBands[0].fromSum) / 48 + 1, 1.0f, level <= 5 ? 1.5f : 2.0f);
}

bool endsEarly(int slotsDrawn, float endFactor) {
    const bool steadier = rules::runVersion() >= kSteadierSumVersion;
    if (slotsDrawn == 1) return QVRRandom::chance(endFactor * (steadier ? 0.15f : 0.21f));
    return slotsDrawn == 2 && QVRRandom::chance(endFactor * (steadier ? 0.4f : 0.41f));
}

} // namespace

float GetItemSumLV(int MapBaseLV) {
    const bool steadier = rules::runVersion() >= kSteadierSumVersion;
    float sum = static_cast<float>(MapBaseLV) + 1;
    for (float knee = 40; sum > knee; knee += 10)
        sum = (sum + knee) / 2;

    const curve::Step<float> additions[] = {{8, 2},   {40, 3},  {50, 10}, {75, steadier ? 5.0f : 10.0f},
                                            {100, 5}, {120, 5}, {200, 5}, {250, 5}};
    return sumTo(MapBaseLV, sum, additions) * engine::random().range(steadier ? 0.75f : 0.7f, 0.99f) + 3;
}

void GetBoxLVs(float& ItemSumLV, float& kakurituPower, int& lv, int& times) {
    ++times;
    const float levelDraw = engine::random().value();
    const float powerDraw = engine::random().value();
    const Band& band = firstOrLast(kBands, [&](const Band& row) { return ItemSumLV >= row.fromSum; });
    const Outcome& outcome =
        firstOrLast(band.outcomes, [&](const Outcome& row) { return levelDraw < row.below; });

    lv = outcome.level;
    const Power& power = outcome.power;
    kakurituPower = powerDraw < 0.5f ? power.high : powerDraw < 0.75f ? power.middle : power.low;
    kakurituPower *= surplusFactor(ItemSumLV, lv);
    if (times == 1 && outcome.firstSlotBonus > 0)
        kakurituPower = kakurituPower * 1.05f + outcome.firstSlotBonus;

    if (endsEarly(times, outcome.endFactor)) ItemSumLV = -1;
    ItemSumLV -= outcome.spendFactor * engine::random().range(band.leastSpent, band.mostSpent);
}

float GetKakuritu(int rlv) {
    return rlv >= 1 && rlv <= std::ssize(kBaseChances) ? kBaseChances[rlv - 1] : 0.0001f;
}

} // namespace GameConst_Item
