// What a dropped box holds.

#include "battle/results/reward.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/rules/held_back.h"
#include "data/rules/reward_rules.h"
#include "data/rules/rule_basis.h"
#include "map/map_facade.h"
#include "map/route/definitions.h"
#include "map/route/node.h"
#include "save/main_record.h"
#include "save/options.h"
#include "save/player_state.h"
#include "shell/util/arrays.h"
#include "shell/util/log.h"

using ItemGraphicData::SlotRingType;
using QVRRandom::chance;

namespace GameConst_Item {
namespace {

// Rings and crystals come only from boxes up to this level.
constexpr int kHighestPlainBox = 4;
// Seconds of battle after which the next such box holds a crystal.
constexpr float kCrystalDue = 20000;

// Up to about this many game overs a player counts as new: no starter gear in boxes, and crystals sooner.
constexpr int kEarlyGameOvers = 10;

// Gear that boxes favour until it has been found. Of one row only the first piece not yet found is tried.
const struct {
    float below;
    std::vector<int> ids;
} kCollectables[] = {
    {0.17f, {ItemIDC::シミター}},
    {0.44f, {ItemIDC::クレイモアp1}},
    {0.44f, {ItemIDC::ハルパー}},
    {0.12f, {ItemIDC::ハルパーp1}},
    {0.44f, {ItemIDC::魔女のマント}},
    {0.26f, {ItemIDC::騎士のマント, ItemIDC::騎士のマントp1, ItemIDC::騎士のグリーブp2}},
    {0.26f, {ItemIDC::勇者のマントp1}},
    {0.29f, {ItemIDC::アダマンタイトのガントレット}},
};

// Having found this many rings by this base level makes another rarer. Every cut that applies counts, once;
// the cut that starts a new count of rings also takes the following cut's factor, so that a low level feels
// it twice.
constexpr struct {
    int rings;
    int upToLevel;
    float factor;
} kRingCuts[] = {
    {2, 20, 0.5f},          {3, 25, 0.5f},         {4, 30, 0.5f},   {5, 45, 0.5f},         {6, 75, 0.5f},
    {7, 100, 0.4f},         {8, 130, 0.4f * 0.8f}, {8, 160, 0.8f},  {9, 180, 0.5f * 0.6f}, {9, 210, 0.6f},
    {10, 240, 0.4f * 0.6f}, {10, 270, 0.6f},       {11, 300, 0.3f},
};

float factorForRingsFound(int rings) {
    if (rings <= 0) return 0.44f;
    if (rings == 1) return 0.28f;
    if (rings == 2) return 0.14f;
    return rings <= 11 ? 0.11f / (static_cast<float>(rings - 2) * 0.85f + 0.15f) : 0;
}

bool drawRing(int boxLV, int baseLV) {
    const int ringsFound = DataVI38W::GetSkillRingBrokenTimes() - DataVI59W::GetShopBrokenRing();
    const float ringChance =
        (0.25f * static_cast<float>(LVTyousei(boxLV)) + 1.25f) * ringScarcity(ringsFound, baseLV);
    engine::random().value(); // unused, but every saved seed counts on it
    return chance(boxLV <= kHighestPlainBox ? ringChance : 0);
}

bool wasObtained(int id) {
    return ItemDataMana::inst->haveItem.IsGetHave(id);
}

// Null unless the stage drops that item from boxes of that level.
const ItemOne* allowedItem(const ItemsByBoxLV& allowed, int level, int id) {
    const ItemList* list = allowed.find(level);
    if (!list) {
        QVRLog::Log("Keyがない:" + engine::toText(level));
        return nullptr;
    }
    const auto found = std::ranges::find(*list, id, &ItemOne::ItemID);
    return found == list->end() ? nullptr : *found;
}

const ItemOne* SetBoxInItem_Skill(int boxLV, const MRS_Map_DatabaseOne& stage) {
    constexpr int kHighestSureLevel = 5;
    const int level = std::max({chance(0.5f) ? boxLV - 1 : boxLV, std::min(boxLV, kHighestSureLevel), 1});
    const ItemOne* skill = ItemDataMana::GetRandSkill(stage.GetOKBoxLVSkillListDict(), level);
    return skill ? skill : ItemDataMana::GetSkill(SkillID::投げナイフ連射);
}

// Null when the stage drops nothing of that level or below.
const ItemOne* drawItem(const MRS_Map_DatabaseOne& stage, int level, std::span<const int> excluded = {}) {
    return ItemDataMana::GetRandItem(stage.GetOKBoxLVItemListDict(), level, excluded);
}

const ItemOne* orFallbackItem(const ItemOne* item) {
    return item ? item : ItemDataMana::GetItem(ItemIDC::青い欠片);
}

int drawItemLevel(int boxLV) {
    int level = boxLV;
    if (chance(0.6f)) --level;
    if (chance(0.1f)) --level;
    return std::max(level, boxLV > 3 ? 3 : boxLV > 1 ? 2 : 1);
}

// The first item that should be found before this one and that this box could hold; else the item itself.
const ItemOne* prerequisiteOf(const ItemOne* item, int boxLV, const ItemsByBoxLV& allowed) {
    for (const int id : item->ParentHaveCheckA) {
        const ItemOne* parent = ItemDataMana::GetItem(id);
        if (!parent || wasObtained(id) || parent->BLV < std::max(boxLV - 2, 1) || parent->BLV > boxLV)
            continue;
        if (allowedItem(allowed, parent->BLV, id)) return parent;
    }
    return item;
}

const ItemOne* collectableOr(const ItemOne* item, int boxLV, const ItemsByBoxLV& allowed) {
    const float draw = engine::random().value();
    for (const auto& row : kCollectables) {
        const auto wanted = std::ranges::find_if_not(row.ids, wasObtained);
        if (draw >= row.below || wanted == row.ids.end()) continue;
        if (const ItemOne* collectable = allowedItem(allowed, boxLV, *wanted)) item = collectable;
    }
    return item;
}

// Some items give way to a skill.
const ItemOne* drawItemBoxContent(int boxLV, const MRS_Map_DatabaseOne& stage) {
    const int level = drawItemLevel(boxLV);
    const ItemOne* content = rules::gameOvers() <= kEarlyGameOvers
                                 ? drawItem(stage, level, EarlyZyogaiItemList)
                                 : drawItem(stage, level);
    const ItemsByBoxLV& allowed = stage.GetOKBoxLVItemListDict();
    if (content) {
        if (chance(content->ReKakuritu)) content = SetBoxInItem_Skill(boxLV, stage);
        content = prerequisiteOf(prerequisiteOf(content, boxLV, allowed), boxLV, allowed);
    }
    // Only a stage that drops nothing of the level leaves the box to the fallback, which then goes through
    // the same last checks as a drawn item.
    content = orFallbackItem(content);
    if (content->BLV < boxLV - 2) content = SetBoxInItem_Skill(boxLV, stage);
    return collectableOr(content, boxLV, allowed);
}

} // namespace

void SetBoxInItem(GetBattleReward& one, int MapInfoUID,
                  const std::vector<GetKakuteiReward>* getRewardListWhenBattleEnd) {
    if (one.IsKakutei()) return;
    const MapInfoOne_OPD& info = *MapSelectMediator::GetInfo(MapInfoUID);
    const int boxLV = one.TreasureBoxLV;
    const bool isItem = one.IsItemKakurituTrue(MapInfoUID);

    const auto section = info.RandInRandOKFixStart(one.mapItemNum + rules::kBoxContentSeed);
    const bool ringDrawn = drawRing(boxLV, info.GetMapBaseLV(true));
    const bool ringTaken = getRewardListWhenBattleEnd &&
                           GetRingTimesAtGetRewardListWhenBattleEnd(*getRewardListWhenBattleEnd) > 0;
    auto& crystalTimer = DataVIro38::inst->crystalGetTimer;

    if (isItem) {
        one.kakuteiItem = drawItemBoxContent(boxLV, *info.mapDO);
    } else if (boxLV <= kHighestPlainBox && crystalTimer.value() >= kCrystalDue) {
        one.kakuteiCrystal = 1;
        const bool isNewPlayer = rules::gameOvers() < kEarlyGameOvers;
        crystalTimer.setValue(isNewPlayer ? engine::random().range(500.0f, 1000.0f)
                                          : engine::random().range(-250.0f, 500.0f));
    } else if (ringDrawn && !ringTaken) {
        one.kakuteiSlotRing = SlotRingType::壊れかけリング;
    } else {
        one.kakuteiItem = SetBoxInItem_Skill(boxLV, *info.mapDO);
    }
}

void SetBoxInItemKakutei(GetBattleReward& one, int MapInfoUID) {
    const MapInfoOne_OPD& info = *MapSelectMediator::GetInfo(MapInfoUID);
    const auto section = info.RandInRandOKFixStart(one.mapItemNum + rules::kBoxContentSeed);
    one.kakuteiItem = orFallbackItem(drawItem(*info.mapDO, one.TreasureBoxLV));
}

float ringScarcity(int ringsFound, int baseLV) {
    float factor = factorForRingsFound(ringsFound);
    for (const auto& cut : kRingCuts) {
        if (ringsFound >= cut.rings && baseLV <= cut.upToLevel) factor *= cut.factor;
    }
    return factor;
}

int LVTyousei(int BLV) {
    const float draw = engine::random().value();
    if (BLV == 2) return draw < 0.2f ? 1 : 2;

    const auto shareBetween = [BLV](float least, float most) {
        const int level = engine::toInt(engine::random().range(least, most) * static_cast<float>(BLV)) + 1;
        return std::min(BLV, std::max(1, level));
    };
    if (BLV >= 6)
        return draw < 0.5f ? shareBetween(0.5f, 0.8f) : draw < 0.9f ? shareBetween(0.4f, 0.6f) : BLV;
    return draw < 0.4f ? shareBetween(0.5f, 0.9f) : draw < 0.85f ? shareBetween(0.3f, 0.7f) : BLV;
}

int GetRingTimesAtGetRewardListWhenBattleEnd(const std::vector<GetKakuteiReward>& rewards) {
    return static_cast<int>(std::ranges::count_if(
        rewards, [](const GetKakuteiReward& reward) { return reward.slot != SlotRingType::None; }));
}

} // namespace GameConst_Item
