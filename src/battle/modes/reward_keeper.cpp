/*
 * Collects what a battle earns and hands it to the save. Drops gather in
 * getRewardListWhenBattleEnd and getBattleCoin; at the clear BattleClearON_Set adds the bonuses
 * and BattleClearON_Get_Item_Coin pays everything, so they must run in that order. A game over
 * pays the coins and discards the list. Skills take a detour: paying one just puts it in
 * skillsOnOffer, where it stays until withdrawOffer removes it.
 */
#include "battle/modes/reward_keeper.h"

#include "data/items/item.h"
#include "data/items/item_catalog.h"
#include "data/rules/reward_rules.h"
#include "hero/skills/new_skill_window.h"
#include "hero/upgrades/box_points.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>
#include <array>

using ItemGraphicData::SlotRingType;

namespace {

// The node's counter has a decimal digit for each of its boxes.
void countAsTaken(int MapInfoUID, int mapItemNum) {
    constexpr std::array kDigits{1, 10, 100, 1000, 10000};
    // Box 2 adds 100, so a counter of 11 becomes 111. A negative mapItemNum turns into a huge
    // index here, so the one test below rejects it along with numbers above 4.
    const auto place = static_cast<std::size_t>(mapItemNum);
    if (place < kDigits.size())
        DataVI38W::SetMapItemNum(MapInfoUID, DataVI38W::GetMapItemNum(MapInfoUID) + kDigits[place]);
}

std::vector<int>& offerToChange() {
    return DataVIro38::inst->skillsOnOffer.value_ChangeON();
}

void withdrawOffer(int skill) {
    const std::vector<int>& offers = DataVIro38::inst->skillsOnOffer.value_ChangeNOT();
    // An index rather than an iterator, as the search and the erase go through different
    // accessors. Of equal entries the first alone is removed, so a skill put on offer twice keeps
    // its second offer.
    const auto at = std::ranges::find(offers, skill) - offers.begin();
    if (at == std::ssize(offers)) return;
    offerToChange().erase(offerToChange().begin() + at);
    DataVIroSaveMana::DataSave38();
}

// A ring is handed over here rather than when the result window closes, and a skill is put on offer, so that
// the save of the clear holds them.
void pay(const GetKakuteiReward& reward) {
    // One reward pays one thing: the first that is set, in the order item, slot, coins, hit
    // points, crystals.
    if (reward.item) {
        if (reward.item->isSkill) {
            offerToChange().push_back(reward.item->ItemID);
        } else {
            ItemDataMana::inst->haveItem.Puls1HaveItemData(*reward.item, 1, false);
        }
    } else if (reward.slot != SlotRingType::None) {
        MainBattleMana_NormalType_Item::ClearWindowClose_Get_Slot(reward.slot);
    } else if (reward.coin > 0) {
        DataVI38W::AddCoin(reward.coin);
    } else if (reward.hp > 0) {
        DataVI38W::HealHP(reward.hp);
    } else if (reward.crystal > 0) {
        DataVI38W::AddCrystal(reward.crystal);
    }
}

} // namespace

void MainBattleMana_NormalType_Item::SetDataReset() {
    getRewardListWhenBattleEnd.clear();
    getBattleCoin = 0;
}

void MainBattleMana_NormalType_Item::GetItemON_WhenEnemyDead(GetBattleReward& one, int MapInfoUID) {
    // The list passed here holds just the earlier rewards, since this box's own entry is added
    // further down.
    if (ItemKakuteiBoxCostSkillMana::GetChangeItemKakuteiTakarabakoMapItemNum(MapInfoUID) == -1) {
        GameConst_Item::SetBoxInItem(one, MapInfoUID, &getRewardListWhenBattleEnd);
    } else {
        GameConst_Item::SetBoxInItemKakutei(one, MapInfoUID);
    }
    getRewardListWhenBattleEnd.emplace_back().SetRewardFromGetKakuteiBattle(
        ItemGraphicData::GetBoxType(one.TreasureBoxLV), false, one);
    countAsTaken(MapInfoUID, one.mapItemNum);
}

void MainBattleMana_NormalType_Item::BattleClearON_Set(int MapInfoUID, double damageTaken) {
    const MapInfoOne_OPD& info = *MapSelectMediator::GetInfo(MapInfoUID);
    if (info.clearTimes() > 0) return;
    addFirstClearBonuses(info);
    // With hpm 200 and an allowance of 30, a total of up to 60 damage earns the quest bonuses, 60
    // included.
    if (info.IsGuildBonus() && damageTaken / GameDataMana::inst->hpm <= info.GuildBonusOKDamage() / 100.0)
        addQuestBonuses(info);
}

void MainBattleMana_NormalType_Item::addFirstClearBonuses(const MapInfoOne_OPD& info) {
    // Numbers the skill bonuses alone: for skill, coins, skill the calls get 0 and 1. A bonus
    // skipped below uses up no number.
    int skills = 0;
    for (const GetBattleOtherBonus& bonus : info.GetFirstBounus()) {
        if (!bonus.IsFastBonusRealGet(info)) continue;
        getRewardListWhenBattleEnd.push_back(
            bonus.Skill_LV > 0
                ? GameConst_Item::GetFirstBonusInBox(info, {.isFirstBonus = true}, bonus, skills++)
                : GetKakuteiReward::NewGetFirstBonus(bonus));
    }
}

void MainBattleMana_NormalType_Item::addQuestBonuses(const MapInfoOne_OPD& info) {
    for (const GetBattleOtherBonus& bonus : info.GetGuildBounus()) {
        getRewardListWhenBattleEnd.push_back(
            bonus.Skill_LV > 0 ? GameConst_Item::GetGuildBonusInBox(info, {.isOtherBonus = true}, bonus)
                               : GetKakuteiReward::NewGetOtherBonus(bonus));
    }
}

void MainBattleMana_NormalType_Item::BattleClearON_Get_Item_Coin() const {
    DataVI38W::AddCoin(getBattleCoin);
    std::ranges::for_each(getRewardListWhenBattleEnd, pay);
    // Merged with the route map's save of the clear, so that no save holds one without the other.
    DataVIroSaveMana::DataSave38();
}

void MainBattleMana_NormalType_Item::BattleGameOver() {
    DataVI38W::AddCoin(getBattleCoin);
    SetDataReset();
}

void MainBattleMana_NormalType_Item::ClearWindowClose_Get_Slot(SlotRingType type) {
    if (type == SlotRingType::通常リング) DataVI38W::AddSkillRing();
    if (type == SlotRingType::壊れかけリング) DataVI38W::AddSkillRingBrokenVer();
}

void MainBattleMana_NormalType_Item::ClearWindowClose_Get_Skill(int slotID, const ItemOne& currentItem) {
    DataVI38W::SetSkil_AndPlayerRefresh(slotID, currentItem.ItemID);
}

void MainBattleMana_NormalType_Item::OfferSkill(const ItemOne& skill, const engine::Action& closed) {
    // The callback copies the ID, so it does not depend on the reference to skill when it runs
    // later.
    PopWindowMediator::GetSkillChangeWindowClass().Open(&skill, closed,
                                                        [id = skill.ItemID] { withdrawOffer(id); });
}

void MainBattleMana_NormalType_Item::OfferSkillsLeft() {
    const std::vector<int>& left = DataVIro38::inst->skillsOnOffer.value_ChangeNOT();
    if (left.empty()) return;
    const ItemOne* skill = ItemDataMana::GetSkill(left.front());
    // Passes itself as the closing action, so that each window that closes brings up the next
    // offer until the list is empty. This relies on the skill having been withdrawn by then, or
    // the same one would come up again.
    if (skill) return OfferSkill(*skill, OfferSkillsLeft);
    // A skill that the table no longer has cannot be offered.
    withdrawOffer(left.front());
    // The recursion ends, because each such pass has shortened the list by one.
    OfferSkillsLeft();
}

bool MainBattleMana_NormalType_Item::IsGetSkill() const {
    return std::ranges::any_of(getRewardListWhenBattleEnd, [](const GetKakuteiReward& reward) {
        return reward.item && reward.item->isSkill;
    });
}
