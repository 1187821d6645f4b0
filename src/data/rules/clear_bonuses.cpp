// A battle's coins, and the bonuses of first clears and guild quests.

#include "battle/results/reward.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/rules/held_back.h"
#include "data/rules/level_curve.h"
#include "data/rules/reward_rules.h"
#include "data/rules/route_rules.h"
#include "data/rules/rule_basis.h"
#include "map/route/definitions.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "map/route/stage_catalog.h"
#include "save/battle_stats.h"
#include "shell/util/arrays.h"

using curve::Step;
using ItemGraphicData::BoxType;
using TENum::MapBonusType;

namespace GameConst_Item {
namespace {

// Corrections to the coin curve, which add up.
constexpr Step<float> kCoinCorrections[] = {
    {1, -10}, {3, -5}, {4, -2}, {5, -5},  {6, -2},  {7, -5}, {12, -2}, {16, 6},   {20, 8},   {22, -2},
    {25, -2}, {30, 8}, {40, 5}, {50, 10}, {60, 20}, {70, 4}, {80, 4},  {100, 20}, {200, 10},
};
// Shares added to 1 in SetGetBattleCoin: at level 110 a boss pays three times the plain sum,
// before the stage's own share.
constexpr Step<float> kBossCoinBonus[] = {{0, 0.3f}, {50, 0.7f}, {75, 1.4f}, {100, 2}, {150, 2.5f}, {200, 3}};
constexpr Step<int> kGuildExtraCoins[] = {{0, 0}, {61, 250}, {81, 500}, {121, 750}, {201, 1000}, {301, 1250}};

// In the first rows every group pays like a normal one.
constexpr int kOpeningRows = 3;

// The first skills of a new player are chosen rather than drawn.
constexpr struct {
    int gameOvers;
    int baseLV;
    int skill;
} kStarterSkills[] = {
    {0, 1, SkillID::ソードレイン}, {0, 3, SkillID::レーザーロッド}, {1, 1, SkillID::投げナイフ全方位}};

float coinCurve(int baseLV) {
    float coins = 8 * static_cast<float>(baseLV);
    // Each knee keeps 60% of what lies above it, and the knees climb by 20 until one is no longer
    // passed. Base level 10 starts at 80, becomes 56, then 49.6, and stops below 60; the
    // corrections then take off 29, leaving 20.6.
    for (float knee = 20; coins > knee; knee += 20)
        coins = 0.6f * coins + 0.4f * knee;
    return sumTo(baseLV, coins, kCoinCorrections);
}

void addFirstClearCoins(std::vector<GetBattleOtherBonus>& bonuses, const MRS_GroupOne_OPD& group,
                        const MapInfoOne_OPD& info) {
    // Must come before the town check: in the opening rows a town counts as normal and still pays.
    const MapBonusType type =
        info.mapIcoInfoData.ny < kOpeningRows ? MapBonusType::Normal : group.mapBonusType;
    if (type == MapBonusType::Town || type == MapBonusType::BonusWarp) return;
    const bool isTreasureGroup =
        type == MapBonusType::Bonus &&
        QVRArray::IsEqual_1vsN(group.groupData, MapRootSystemDataMana::inst->GetMRSGDO(type));

    const int gradeOfGroup = type == MapBonusType::Normal ? 2 : isTreasureGroup ? 5 : 3;
    // Grades run from 2 for a normal node to 7 for the last node of a treasure group, which pays
    // 105 plus the draw.
    const int grade = gradeOfGroup + (info.IsLastInGroup() ? 2 : 0);
    bonuses.push_back({.coin = engine::random().range(16, 20) + 10 * grade + 35});
    if (isTreasureGroup && info.IsLastInGroup()) {
        const std::int16_t crystals = QVRRandom::chance(0.05f) ? 2 : 1;
        bonuses.push_back({.crystal = crystals, .boxType = BoxType::クリスタル});
    }
}

void addFirstClearSkills(std::vector<GetBattleOtherBonus>& bonuses, int baseLV) {
    constexpr int kLevelsPerRarity = 30;
    constexpr int kSecondSkillLevel = 6;
    if (baseLV < 2) {
        bonuses.push_back({.Skill_LV = GameDataMana::inst->isStage1SkillLV3 ? 3 : 1});
        return;
    }
    // Base levels 2 to 29 give 2, 30 to 59 give 3, and from 60 on it is 4. The second skill is one
    // lower but at least 2, so level 10 gets two of level 2, and level 60 a 4 and a 3.
    const int rarity = std::min(baseLV / kLevelsPerRarity + 2, 4);
    bonuses.push_back({.Skill_LV = rarity});
    if (baseLV >= kSecondSkillLevel) bonuses.push_back({.Skill_LV = std::max(rarity - 1, 2)});
}

// Takes the reward by value and returns the filled copy. A null skill gives way to a fixed one.
GetKakuteiReward withSkill(GetKakuteiReward reward, const GetBattleOtherBonus& bonus, const ItemOne* skill) {
    reward.SetRewardFromGetKakuteiBattle(bonus.boxType,
                                         skill ? skill : ItemDataMana::GetSkill(SkillID::投げナイフ連射));
    return reward;
}

int drawGuildSkillLevel(int baseLV) {
    if (baseLV < 30) return 4;
    if (baseLV < 45) return engine::random().range(4, 6);
    return baseLV < 80 ? 5 : engine::random().range(5, 7);
}

} // namespace

int SetGetBattleCoin(const MapInfoOne_OPD& info, bool isBoss) {
    const int baseLV = info.GetMapBaseLV(true);
    const float curve = coinCurve(baseLV);
    // For base level 10 the curve of 20.6 makes a range from 36.54 to 40.6, then 10 more. The flat
    // amounts keep the lowest levels paying, where the curve goes below zero: it is -2 at level 1.
    float coins = engine::random().range(0.9f * curve + 18, curve + 20) + 10;
    // Stage and boss shares add up in one bracket, while the hero's two bonuses below each
    // multiply.
    coins *= 1 + info.mapDO->Coin_s + (isBoss ? valueAt(baseLV, kBossCoinBonus) : 0);
    if (coins <= 6) coins = static_cast<float>(engine::random().range(3, 7));

    coins *= 1 + GameDataMana::inst->crystal_AddCoin_s;
    if (info.clearTimes() == 0) coins *= 1 + GameDataMana::inst->kyoukaseki_firstAddCoins;
    return engine::toInt(coins);
}

float GetBossCoinBonus(float MapBaseLV) {
    return valueAt(engine::toInt(MapBaseLV), kBossCoinBonus);
}

void SetGetFirstBonus(std::vector<GetBattleOtherBonus>& getFirstBonusList, const MRS_GroupOne_OPD& groupOPD,
                      const MapInfoOne_OPD& info) {
    if (const int potion = GameDataMana::inst->potion; potion > 0)
        getFirstBonusList.push_back({.hp = potion});
    addFirstClearCoins(getFirstBonusList, groupOPD, info);
    if (IsSkillKakutei(info)) addFirstClearSkills(getFirstBonusList, info.GetMapBaseLV(false));
}

void SetGetGuildBonus(std::vector<GetBattleOtherBonus>& getBonusList, const MapInfoOne_OPD& info) {
    constexpr BoxType kBox = BoxType::その他ボーナス;
    const int baseLV = info.GetMapBaseLV(true);
    // Both numbers are drawn before the branch, so coins and crystals use up the same amount of
    // randomness.
    const bool paysCoins = QVRRandom::chance(0.4f);
    const float size = engine::random().value();
    if (paysCoins) {
        // Five equal shares, of which the top one pays least: 0.7 gives 2000, but 0.9 gives 1000.
        const int coins = size < 0.2f   ? 1250
                          : size < 0.4f ? 1500
                          : size < 0.6f ? 1750
                          : size < 0.8f ? 2000
                                        : 1000;
        getBonusList.push_back({.coin = coins + valueAt(baseLV, kGuildExtraCoins), .boxType = kBox});
    } else {
        // 15% give three, 35% give one, and the half between gives two.
        const std::int16_t crystals = size < 0.15f ? 3 : size > 0.65f ? 1 : 2;
        getBonusList.push_back({.crystal = crystals, .boxType = kBox});
    }
    getBonusList.push_back({.brokenSlot = 1, .boxType = kBox});
    getBonusList.push_back({.Skill_LV = drawGuildSkillLevel(baseLV), .boxType = kBox});
}

bool IsSkillKakutei(const MapInfoOne_OPD& info) {
    return (info.IsLastInGroup() && GameConst_MRS::MRSMake_NextGroupTimesAndIsTown(info)) ||
           info.GetMapBaseLV(false) == 1;
}

GetKakuteiReward GetFirstBonusInBox(const MapInfoOne_OPD& info, GetKakuteiReward reward,
                                    const GetBattleOtherBonus& firstBonus, int skillTimes) {
    // Needs an exact match on game overs and base level, and holds for the first skill alone;
    // nothing is drawn then. No game overs at base level 3 gives the second row's skill.
    for (const auto& starter : kStarterSkills) {
        if (skillTimes == 0 && rules::gameOvers() == starter.gameOvers &&
            info.GetMapBaseLV(true) == starter.baseLV)
            return withSkill(reward, firstBonus, ItemDataMana::GetSkill(starter.skill));
    }
    // Named so that it lives until the return statement has drawn the skill; an unnamed result
    // would be destroyed at once.
    const auto section = info.RandFixStart();
    return withSkill(reward, firstBonus,
                     ItemDataMana::GetRandSkill(firstBonus.Skill_LV, specialSkillZyogaiList));
}

GetKakuteiReward GetGuildBonusInBox(const MapInfoOne_OPD& info, GetKakuteiReward reward,
                                    const GetBattleOtherBonus& firstBonus) {
    // No starter skills and no excluded ones here, unlike GetFirstBonusInBox.
    const auto section = info.RandFixStart();
    return withSkill(reward, firstBonus, ItemDataMana::GetRandSkill(firstBonus.Skill_LV));
}

void HatuSibou() {
    auto& owned = ItemDataMana::inst->haveItem;
    // A game over that was quit plays again, and in a first run the cloak comes from nowhere else.
    if (owned.IsGetHave(ItemIDC::見習い勇者のマント)) return;
    // The cloak alone is the sign that the gifts were given. Whoever has the sword but no cloak
    // gets both.
    for (const int gift : {ItemIDC::見習い勇者のマント, ItemIDC::冒険者の剣})
        owned.Puls1HaveItemData(gift, 1, false);
}

} // namespace GameConst_Item
