/*
 * Carries the making of an accessory from the choice of a unit to its slot. AkuseKoukan() lists
 * the copies of a weapon, offerUp() refuses those that cannot be spared, the kind window leads to
 * AkuseKoukan_Skill(), which shows the accessory to come, and SelectItemAkuseSlot() finishes. Only
 * that last step uses the unit up and writes the slots.
 */
#include "hero/accessories/making.h"

#include "data/items/item_catalog.h"
#include "data/items/item_info.h"
#include "data/localize.h"
#include "data/skills/weapon_slots.h"
#include "engine/core/strings.h"
#include "hero/accessories/accessory_screen.h"
#include "hero/accessories/slot_windows.h"
#include "hero/hero_screen.h"
#include "hero/skills/chooser_window.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/timers.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>

namespace {

int unitsHeld(const ItemOne& item) {
    return ItemDataMana::inst->haveItem.GetCurrentHaveItemTimes(item.ItemID);
}

// The chooser closes itself after this, so it is opened again on the next frame.
void chooseAgain(const ItemOne& unit, std::string_view reasonKey = {}) {
    if (!reasonKey.empty()) PopWindowMediator::StartSimpleMesage(L::Main(reasonKey));
    AudioMana_Sound::Sound_System_NO();
    // The unit is captured by reference and read later, so it must outlive this call.
    VyoUpdate::DelayFunc(*PopWindowMana::inst, 0, [&unit] { BukiKyoukaSystemMana::AkuseKoukan(unit); });
}

void offerUp(const ItemOne& unit, bool isBestCopy) {
    const int held = unitsHeld(unit);
    if (held <= 0) return chooseAgain(unit);
    // The accessories are stored under the best copy, so its last unit has to stay. With two held
    // it passes on to the next check.
    if (held == 1 && isBestCopy) return chooseAgain(unit, "選択できません");
    // With three held and three equipped none is free; with two equipped one can go.
    if (ItemDataMana::inst->GetEqItemTimes(unit.ItemID) >= held)
        return chooseAgain(unit, "装備中のアイテムは選択でき");
    PopWindowMediator::GetBukiKyoukaAkuseSelectWindowClass().Open(unit);
}

} // namespace

void BukiKyoukaSystemMana::AkuseKoukan(const ItemOne& item) {
    ItemList units = ItemDataMana::inst->GetHaveSameNameHashItemList(item.NameHash);
    // Rising level puts the best copy at the back, where it is taken from below; so there must be
    // at least one copy. The counts are made after sorting, because they are matched to the units
    // by position.
    std::ranges::sort(units, {}, &ItemOne::LV);
    std::vector<std::string> counts;
    for (const ItemOne* unit : units)
        counts.push_back("<align=\"right\">x" + engine::toText(unitsHeld(*unit)) + "<alpha=#00>_");

    AudioMana_Sound::Sound_System_Click();
    PopWindowMediator::GetCurrentSkillSelectWindowClass().SelectValueOpen(
        units, [bestLVItem = units.back()](const ItemOne* unit) { offerUp(*unit, unit == bestLVItem); },
        L::Main("レア度が高いほど強力なアクセサリを生成します"), counts);
}

void BukiKyoukaSystemMana::AkuseKoukan_Skill(const ItemOne& lostItem) {
    const ItemAkuseOne* made = ItemAkuseDataMana::nextRoll(ItemAkuseDataMana::AkuseType::SKILL, lostItem);
    // With nothing to roll no window opens, though the kind window still closes.
    if (made) PopWindowMediator::GetBukiSlotCahngeWindowClass().Open(lostItem, *made);
}

void BukiKyoukaSystemMana::SelectItemAkuseSlot(const ItemOne& lostItem, int slotID) {
    AudioMana_Sound::Sound_System_Click();
    ItemDataMana_HaveItem& owned = ItemDataMana::inst->haveItem;
    owned.Use(lostItem.ItemID, owned.GetShopBuyItemTimes(lostItem.ItemID) > 0);

    // Asked only after the unit is used up, so that the answer rests on what is left.
    const ItemOne& best = ItemAkuseDataMana::GetHaveBestItem(lostItem);
    // A copy of the whole set: one slot is replaced, whatever it held, and the others are written
    // back as they were.
    ItemAkuseDataMana::Slots slots = ItemAkuseDataMana::GetItemAkuse(best);
    slots.at(static_cast<std::size_t>(slotID)) =
        ItemAkuseDataMana::MakeAkuseManaFromKoukan(ItemAkuseDataMana::AkuseType::SKILL, lostItem);
    ItemAkuseDataMana::SetItemAkuse(best, slots);

    // The windows read the stored slots, so they are refreshed only after SetItemAkuse().
    PopWindowMediator::GetBukiSlotKakuninWindowClass().Open(best);
    PopWindowMediator::GetBukiKyoukaLayerClass().TextUPD();
    HeroEditMediator::ShowChangedStats();
}

void BukiKyoukaSystemMana::KakuninItemAkuseSlot(const ItemOne& haveBestItem, int slotID) {
    AudioMana_Sound::Sound_System_Click();
    const ItemAkuseOne* held =
        ItemAkuseDataMana::GetItemAkuse(haveBestItem).at(static_cast<std::size_t>(slotID));
    // Pressing an empty slot gives the click sound and nothing else.
    if (held) PopWindowMediator::GetBukiSlotCahngeWindowClass().Open(*held);
}

void BukiKyoukaAkuseSelectWindow::Open(const ItemOne& item) {
    currentItem = &item;
    itemInfo->SetIco(&item);
    OpenBase([this] { BUTTON_Close(); });
}

void BukiKyoukaAkuseSelectWindow::BUTTON_SelectSkill() {
    // Closing clears the item, so a press that comes after it does nothing. For the same reason
    // the item is used before BUTTON_Close() below.
    if (!currentItem) return;
    BukiKyoukaSystemMana::AkuseKoukan_Skill(*currentItem);
    BUTTON_Close();
}

void BukiKyoukaAkuseSelectWindow::BUTTON_Close() {
    currentItem = nullptr;
    node().setActive(false);
    AudioMana_Sound::Sound_System_Click();
}
