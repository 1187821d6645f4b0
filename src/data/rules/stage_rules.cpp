/*
 * Draws the bonuses of a node's battle and shifts its sword. GetMapEachBonusList first draws how
 * many bonuses there are, then which ones by weight, and finally limits the result by the player's
 * game overs and the stage's coins. All of it draws from the random section that the caller has
 * opened, so the order of the draws is part of the result.
 */
#include "data/rules/stage_rules.h"

#include "data/localize.h"
#include "data/rules/level_curve.h"
#include "data/rules/rule_basis.h"
#include "map/route/definitions.h"
#include "map/route/group.h"
#include "map/route/node.h"

#include <algorithm>

namespace GameConst_Stage {
namespace {

using enum MapEachBunus;

constexpr int kFirstLevelWithBonuses = 5;
// Until then the only bonus is the plainest.
constexpr int kGameOversForAllBonuses = 4;
// From this run version on a stage that is rich in coins gets no large coin bonus on top.
constexpr int kCoinCapVersion = 116;

// In the order of MapEachBunus. A node never has two bonuses with the same text.
constexpr float MapBunusIDWeightList[] = {0.25f, 1, 2, 1, 2, 1, 1, 1.5f, 0.4f, 0.8f, 3.2f, 1.4f};
// Rows are looked up by enum value, and the key also serves to tell whether two bonuses are of the
// same kind.
constexpr struct {
    std::string_view key;
    int percent;
} kTexts[] = {
    {"MEコイン増", 40}, {"MEコイン増", 30},  {"MEコイン増", 20},  {"ME敵のHP減", 30},
    {"ME敵のHP減", 20}, {"ME敵のATK減", 35}, {"ME敵のATK減", 30}, {"ME敵のATK減", 25},
    {"ME敵数減", 30},   {"ME敵数減", 20},    {"ME敵数減", 10},    {"MEアイテム確率増", 10},
};

constexpr curve::Step<float> kSwordShifts[] = {{0, 0},     {4, 0.05f}, {5, 0.07f},
                                               {6, 0.08f}, {7, 0.03f}, {8, 0}};

const auto& textOf(MapEachBunus bonus) {
    return kTexts[static_cast<int>(bonus)];
}

// One draw decides: a normal group has one bonus in 9% of cases and two in 2%; other groups have
// 14% and 3%.
int drawBonusCount(TENum::MapBonusType groupType) {
    const bool isNormal = groupType == TENum::MapBonusType::Normal;
    const float draw = engine::random().value();
    return draw < (isNormal ? 0.09f : 0.14f) ? 1 : draw < (isNormal ? 0.11f : 0.17f) ? 2 : 0;
}

std::vector<MapEachBunus> drawBonuses(int count) {
    std::vector<MapEachBunus> bonuses;
    while (std::ssize(bonuses) < count) {
        const auto bonus = static_cast<MapEachBunus>(QVRRandom::GetIDRandomWeightList(MapBunusIDWeightList));
        // A second bonus of the same kind is thrown away and drawn again. Comparing with the first
        // is enough for at most two.
        if (bonuses.empty() || textOf(bonus).key != textOf(bonuses.front()).key) bonuses.push_back(bonus);
    }
    return bonuses;
}

std::vector<MapEachBunus> drawInPlaceOfCoins(float stageCoinBonus) {
    const float draw = engine::random().value();
    // Stages with a coin bonus of 1 or more get no coins at all; below that, half the cases still
    // get the small one.
    if (stageCoinBonus >= 1) return {draw < 0.5f ? 敵数10P減 : 敵のATK25P減};
    if (draw < 0.5f) return {コイン20P増};
    if (draw < 0.75f) return {敵数10P減};
    return {アイテム確率10P増, 敵数10P減};
}

} // namespace

std::vector<MapEachBunus> GetMapEachBonusList(const MapInfoOne_OPD& info) {
    if (info.GetMapBaseLV(false) < kFirstLevelWithBonuses) return {};
    std::vector<MapEachBunus> bonuses = drawBonuses(drawBonusCount(info.groupOPD->mapBonusType));
    // Early runs thus keep the usual chance of having a bonus, but two drawn bonuses shrink to
    // this single one.
    if (!bonuses.empty() && rules::gameOvers() < kGameOversForAllBonuses) return {コイン20P増};

    const bool hasLargeCoinBonus = std::ranges::any_of(
        bonuses, [](MapEachBunus bonus) { return bonus == コイン40P増 || bonus == コイン30P増; });
    if (hasLargeCoinBonus && info.mapDO->Coin_s > 0.5f && rules::runVersion() >= kCoinCapVersion)
        return drawInPlaceOfCoins(info.mapDO->Coin_s);
    return bonuses;
}

std::string GetMapEachBunusStr(MapEachBunus t) {
    return L::Main(textOf(t).key, textOf(t).percent);
}

// The exact middle stays put; other positions move away from it. On level 5 the shift is 0.07, so
// 0.3 becomes 0.23 and 0.7 becomes 0.77.
float MapLV_MapSordPos(const MapInfoOne_OPD& info, float baseDataMapSordPos) {
    constexpr float kMiddle = 0.5f;
    if (baseDataMapSordPos == kMiddle) return kMiddle;
    const float shift = valueAt(info.GetMapBaseLV(false), kSwordShifts);
    return baseDataMapSordPos < kMiddle ? baseDataMapSordPos - shift : baseDataMapSordPos + shift;
}

} // namespace GameConst_Stage
