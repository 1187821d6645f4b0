/*
 * Sells equipment slot unlocks and skill slot levels for coins. Each opening function stores the
 * slot in CurrentSlotID, checks that a price exists and shows a box whose button pays and then
 * delivers. The deliveries read CurrentSlotID instead of a slot of their own, so it must keep its
 * value from the opening of a box until the purchase. The other functions find the next locked
 * slot and its price, and word a level's bonus.
 */
#include "town/blacksmith/slot_purchases.h"

#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "online/backend/backend_client.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/screens/tutorials.h"
#include "shell/util/colors.h"
#include "shell/util/log.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/purchase.h"

#include <algorithm>

using engine::toText;

namespace KaziyaMana {
namespace {

constexpr float kTextSize = 24;

// Builds the box that both sales share and returns it, so that the caller can still set its size
// or grey its button. The button's action is replaced by the purchase, which gets `deliver` to
// run.
CommonPopWindow& offer(std::string_view titleKey, const std::string& text, std::string_view buttonKey,
                       purchase::Price price, const engine::Action& deliver) {
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageButton1(
        L::Main(titleKey), "<size=120%>" + text, L::Button(buttonKey));
    box.OP_Button1FuncChangeAndNoFuncClose(purchase::fromBox(box, price, purchase::Refusal::Click, deliver))
        .OP_CloseON()
        .OP_AllTextOK();
    box.mainText->style.fontSize = kTextSize;
    AudioMana_Sound::Sound_System_Click();
    return box;
}

void announce(std::string_view titleKey, std::string_view textKey) {
    PopWindowMediator::StartCommonTitleMesageTap(L::Main(titleKey), L::Main(textKey)).OP_SetWH(610, 450);
}

// The slot is unlocked before the coin display is refreshed and before `completion` runs, so
// whatever that opens already finds the slot open. The backend calls come last, after the local
// state has changed.
void SlotKaizyoFunc(const engine::Action& completion) {
    DataVI38W::UnlockSlot(CurrentSlotID);
    announce("ロック解除", "ロック解除しました");
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    completion();
    ZandriMana::SetEvent("SlotUnlock", backend::kSlotUnlockBody);
    ZandriMana::SetData(backend::kBlacksmithJob);
}

void SkillSlotUpgradeFunc() {
    DataVI38W::PlusSkillSlotLV(CurrentSlotID);
    // Runs after the level is raised, so that the stat update can count the new level.
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(true);
    announce("スロット強化", "強化しました");
    ZandriMana::SetEvent("SkillSlotLVUP", backend::kSkillSlotBody);
    ZandriMana::SetData(backend::kBlacksmithJob);
}

} // namespace

void Open_SlotKaizyo(int slot, const engine::Action& completion) {
    CurrentSlotID = slot;
    if (TutorialMana::IsFirstGameOverGetItemEq())
        return purchase::refuse("現在この操作は無効です", purchase::Refusal::Silent);
    const purchase::Price price = purchase::coins(GameConst_Shop::GetSlotUnlockCost(slot));
    // A price of zero or less means that there is nothing to sell: the log gets a line and no box
    // opens.
    if (price.amount <= 0) return QVRLog::Log("No price for unlocking slot " + toText(slot));

    // Slots count from 0 in the code and from 1 on the screen, so slot 2 is shown as 3.
    const std::string text = L::Main("スロット") + " " + toText(slot + 1) + "\n" + price.costLine() + "\n";
    offer("ロック解除", text, "解除", price, [completion] { SlotKaizyoFunc(completion); }).OP_SetWH(610, 470);
}

void Open_SkillSlotUpgrade(int slot, int upgradeKanouLV) {
    CurrentSlotID = slot;
    // Price, condition and bonus all go by the level being bought: a slot at level 4 asks for the
    // cost of level 5.
    const int next = DataVI38W::GetSkillSlotLV(slot) + 1;
    const purchase::Price price = purchase::coins(GameConst_Shop::GetSlotSkillLVUPCost(next));
    if (price.amount <= 0) return purchase::refuse("アップデートまでお待ち下さい", purchase::Refusal::Silent);

    // An equal level is enough: a level 5 blacksmith sells level 5 but not level 6.
    const bool isSkilledEnough = upgradeKanouLV >= next;
    const std::string text =
        L::Main("スロット") + toText(slot + 1) + "\n" + price.costLine() + "\n" +
        purchase::conditionLine(L::Main("鍛冶屋") + " LV" + toText(next), isSkilledEnough) + "\n" +
        slotBonusText(next);
    CommonPopWindow& box =
        offer("スロット強化", text, "アップグレード", price, SkillSlotUpgradeFunc).OP_SetWH(640, 500);
    // The box still opens when the blacksmith's level is too low, so that the player can read the
    // condition; only its button is greyed.
    if (!isSkilledEnough) ButtonFuncCommonMana::NoTuchButton(*box.buttonC, QVRColor::c070707);
}

int firstLockedSlot() {
    const std::vector<int>& slots = DataVIro38::inst->soubiItemIDA.value_ChangeNOT();
    // The position in the list is the slot's number, so the first match is the lowest locked slot.
    const auto locked = std::ranges::find(slots, DataVI38W::kLockedSlot);
    return locked == slots.end() ? -1 : static_cast<int>(locked - slots.begin());
}

double NextCostSlotOpen() {
    const int slot = firstLockedSlot();
    // The -1 is a marker and no price, so callers must test for it before comparing it with coins.
    return slot < 0 ? -1 : GameConst_Shop::GetSlotUnlockCost(slot);
}

bool IsCoinOKNextCostSlotOpen() {
    // The slot is tested first, so the marker -1 is never checked against the player's coins as if
    // it were a cost.
    return firstLockedSlot() >= 0 && DataVI38W::IsCoin(NextCostSlotOpen());
}

std::string slotBonusText(int lv) {
    if (lv <= 0) return L::Main("スロット強化ボーナスなし");
    // The power is a fraction, so it is multiplied by 100 for display: level 12 gives 0.12 and the
    // text "-12%", which replaces the whole "-[0]%" in the sentence.
    const std::string percent = engine::toFixedText(GetSkillSlotPower(lv) * 100, 0);
    return engine::replaceAll(L::Main("LMスキル発動時間短縮"), "-[0]%",
                              QVRColor::NumPlus("-" + percent + "%"));
}

} // namespace KaziyaMana
