// Which boxes a node offers, and how likely each is to drop.

#include "data/rules/level_curve.h"
#include "data/rules/reward_rules.h"
#include "data/rules/rule_basis.h"
#include "map/route/definitions.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "shell/util/arrays.h"

using curve::Step;
using GameConst_Stage::MapEachBunus;
using QVRRandom::chance;

namespace GameConst_Item {
namespace {

constexpr std::size_t kMostSlots = 3;
// Applied to both chances of a slot after jitter and bonuses, so neither reaches zero.
constexpr float kLowestChance = 0.01f;

// The run versions from which these rules hold.
constexpr int kSmallerLoneBoxBonusVersion = 132;
constexpr int kLevelTablesVersion = 134;
constexpr int kRarerHighBoxesVersion = 135;
constexpr int kEvenBonusBoxesVersion = 136;

// The first box has the level `lowest`, plus one for each threshold that the draw reaches.
struct FirstBoxOdds {
    int lowest;
    // Must rise, since drawFirstLevel searches them as a sorted range.
    std::vector<float> thresholds;
};

// By base level. Below the start of a run's high table the low one holds.
const Step<FirstBoxOdds> kLowFirstBox[] = {
    {0, {1, {0.35f}}},         {10, {1, {0.1f}}},
    {20, {2, {0.4f}}},         {30, {2, {0.3f}}},
    {40, {2, {0.15f, 0.75f}}}, {50, {3, {0.667f}}},
    {60, {3, {0.4f, 0.85f}}},  {90, {3, {0.12f, 0.62f, 0.92f}}},
};
const Step<FirstBoxOdds> kHighFirstBox[] = {
    {130, {4, {0.4f, 0.84f, 0.95f}}},         {150, {4, {0.4f, 0.83f, 0.94f}}},
    {180, {4, {0.38f, 0.78f, 0.92f}}},        {200, {4, {0.24f, 0.54f, 0.87f, 0.96f}}},
    {250, {4, {0.24f, 0.54f, 0.85f, 0.96f}}}, {350, {4, {0.22f, 0.52f, 0.82f, 0.94f}}},
};
const Step<FirstBoxOdds> kOlderHighFirstBox[] = {
    {120, {4, {0.38f, 0.78f, 0.92f}}},       {160, {4, {0.22f, 0.65f, 0.9f}}},
    {200, {4, {0.22f, 0.5f, 0.79f, 0.95f}}}, {250, {4, {0.2f, 0.45f, 0.75f, 0.95f}}},
    {350, {4, {0.16f, 0.42f, 0.7f, 0.92f}}},
};
constexpr Step<int> kLowestBoxLevel[] = {{0, 1}, {90, 2}, {200, 3}};
// Below this base level a third box is rarer.
constexpr int kFrequentThirdBoxLevel = 60;

// By box level from 1: the chance climbs from `least` to `most` between two base levels.
constexpr struct {
    // Must be below `to`, because GetBoxKakuritu divides by the difference.
    int from;
    int to;
    float least;
    float most;
} kWinChances[] = {
    {0, 20, 0.13f, 0.15f},   {0, 70, 0.13f, 0.25f},   {20, 120, 0.2f, 0.3f},    {40, 160, 0.16f, 0.3f},
    {60, 160, 0.11f, 0.25f}, {90, 180, 0.11f, 0.25f}, {120, 240, 0.11f, 0.25f}, {200, 300, 0.11f, 0.25f},
};

struct DrawnBox {
    int level;
    // Still without the bonuses of the hero, the stage and repeated clears, which makeSlot adds.
    float chance;
};

FirstBoxOdds firstBoxOdds(int baseLV, bool olderRules) {
    // The older high table starts at 120, below the newer one's 130, so older runs never reach
    // kHighFirstBox.
    if (olderRules && baseLV >= kOlderHighFirstBox[0].from) return valueAt(baseLV, kOlderHighFirstBox);
    return baseLV >= kHighFirstBox[0].from ? valueAt(baseLV, kHighFirstBox) : valueAt(baseLV, kLowFirstBox);
}

int drawFirstLevel(int baseLV, bool olderRules) {
    const FirstBoxOdds odds = firstBoxOdds(baseLV, olderRules);
    // A draw equal to a threshold counts as reaching it. At base level 140 under the newer rules a
    // draw of 0.5 passes 0.4 but not 0.84, which gives 4 + 1 = 5.
    const auto passed = std::ranges::upper_bound(odds.thresholds, engine::random().value());
    return odds.lowest + static_cast<int>(passed - odds.thresholds.begin());
}

// From a first level of 1 this can give 0, which the caller raises to its lowest level. A first
// level of 5 settles the result without using up a random number.
int drawSecondLevel(int first) {
    if (first > 5) return engine::random().range(4, 6);
    return first == 5 || chance(0.5f) ? first - 1 : first;
}

std::vector<DrawnBox> drawByLevelTables(const MapInfoOne_OPD& info) {
    const int baseLV = info.GetMapBaseLV(true);
    std::vector<int> levels;
    GetBoxLVs_v134(baseLV, levels, info.IsLastInGroup());
    // The levels are drawn in full before copies of the first replace them, so the random sequence
    // moves on as it does for other groups. The parentheses matter: braces would make a list of
    // two numbers.
    if (rules::runVersion() >= kEvenBonusBoxesVersion &&
        info.groupOPD->mapBonusType == TENum::MapBonusType::Bonus)
        levels = std::vector<int>(kMostSlots, levels.front());

    std::vector<DrawnBox> boxes;
    boxes.reserve(levels.size());
    for (const int level : levels)
        boxes.push_back({level, GetBoxKakuritu(baseLV, level)});
    return boxes;
}

// The loop body runs before its test, so even a sum of 0 gives one box.
std::vector<DrawnBox> drawByItemSum(const MapInfoOne_OPD& info) {
    std::vector<DrawnBox> boxes;
    float sum = GetItemSumLV(info.GetMapBaseLV(true));
    int drawn = 0;
    do {
        float power = 0;
        int level = 0;
        GetBoxLVs(sum, power, level, drawn);
        boxes.push_back({level, GetKakuritu(level) * power});
    } while (boxes.size() < kMostSlots && sum > 0);

    // The fewer the boxes, the likelier each.
    const float loneBonus = rules::runVersion() < kSmallerLoneBoxBonusVersion ? 0.04f : 0.035f;
    const float bonus = boxes.size() == 1 ? loneBonus : boxes.size() == 2 ? 0.015f : 0;
    for (DrawnBox& box : boxes)
        box.chance += bonus;
    return boxes;
}

// A share, not a chance: makeSlot adds it to the multiplier, so 0.1 on a drawn chance of 0.2 is
// worth 0.02.
float upgradeBonus(const BattleStats& stats, int boxLV) {
    switch (boxLV) {
    case 4: return stats.kyoukaseki_boxlv4_addItems;
    case 5: return stats.kyoukaseki_boxlv5_addItems;
    case 6: return stats.kyoukaseki_boxlv6_addItems;
    case 7: return stats.kyoukaseki_boxlv7_addItems;
    case 8: return stats.kyoukaseki_boxlv8_addItems;
    default: return 0;
    }
}

// Gives a drawn box its final chances, with the bonuses of the hero, the stage and repeated clears.
GetBattleReward& makeSlot(int mapItemNum, DrawnBox box, const MapInfoOne_OPD& info,
                          const std::vector<MapEachBunus>& nodeBonuses) {
    const BattleStats& stats = *GameDataMana::inst;
    // One jitter serves both chances below, so before the floor they differ by the bonuses alone.
    const float jitter = engine::random().range(-0.012f, 0.012f);
    const float highBoxBonus = box.level >= 5 ? stats.addItemLV5_s : 0;

    float bonus = info.mapDO->Item_s + stats.addItem_s;
    if (QVRArray::IsEqual_1vsN(MapEachBunus::アイテム確率10P増, nodeBonuses)) bonus += 0.1f;
    float win = jitter + ((bonus + upgradeBonus(stats, box.level) + 1) * box.chance + highBoxBonus);
    // A count of 0 or 1 changes nothing. At 2 the factor is 1 and a level 3 box gains 0.04 * 2 /
    // 2.7, about 0.03; from 3 on the factor also grows by 0.03 a clear.
    if (info.clearTimes() > 1) {
        const auto clears = static_cast<float>(info.clearTimes());
        win = (1 + 0.03f * (clears - 2)) *
              (win + 0.04f * clears / (0.7f * static_cast<float>(box.level) + 0.6f));
    }

    const float shown = jitter + box.chance + highBoxBonus;
    return GetBattleReward::GetClassPool().Init(mapItemNum, box.level, std::max(win, kLowestChance),
                                                std::max(shown, kLowestChance),
                                                0.5f / (info.mapDO->Skill_s + 1), info);
}

} // namespace

void SetGetBattleReward(std::vector<GetBattleReward*>& getBattleRewardList, const MapInfoOne_OPD& info,
                        const std::vector<MapEachBunus>& mapEachBunusList) {
    const auto boxes =
        rules::runVersion() < kLevelTablesVersion ? drawByItemSum(info) : drawByLevelTables(info);
    // The number becomes the slot's mapItemNum, which SetBoxInItem adds to its seed, so the boxes
    // of one node need different numbers to be drawn apart.
    int number = 0;
    for (const DrawnBox& box : boxes)
        getBattleRewardList.push_back(&makeSlot(number++, box, info, mapEachBunusList));
}

// Appends one to three levels. A boss gives at least two, and a third in 35% of draws; elsewhere
// 60% have a second box and 15% a third. Below base level 60 the extra roll cuts the third box to
// about 23% and 10%.
void GetBoxLVs_v134(int MapBaseLV, std::vector<int>& list, bool isBoss) {
    const bool olderRules = rules::runVersion() < kRarerHighBoxesVersion;
    const int lowest = valueAt(MapBaseLV, kLowestBoxLevel);
    // A copy, not a reference, since the vector may move its elements when it grows.
    const int first = list.emplace_back(drawFirstLevel(MapBaseLV, olderRules));

    if (!isBoss && chance(0.4f)) return;
    const int second = list.emplace_back(std::max(drawSecondLevel(first), lowest));

    if (chance(isBoss ? 0.65f : 0.75f) || (MapBaseLV < kFrequentThirdBoxLevel && chance(0.334f))) return;
    const bool stepsDown = chance(olderRules ? 0.5f : second > 4 ? 0.75f : 0.6f);
    list.push_back(std::max(stepsDown ? second - 1 : second, lowest));
}

float GetBoxKakuritu(int MapBaseLV, int BoxLV) {
    if (BoxLV < 1 || BoxLV > std::ssize(kWinChances)) return 0;
    const auto& row = kWinChances[BoxLV - 1];
    // A level 3 box at base level 70 is halfway from 20 to 120, so it gets 0.5 * 0.75 = 0.375 of
    // the climb from 0.2 to 0.3, which is 0.2375. At 119 it has about 0.274, and at 120 it jumps
    // to 0.3.
    const float share =
        engine::clamp01(static_cast<float>(MapBaseLV - row.from) / static_cast<float>(row.to - row.from));
    // The last quarter comes all at once, at the end.
    return engine::lerp(row.least, row.most, MapBaseLV < row.to ? share * 0.75f : share);
}

} // namespace GameConst_Item
