/*
 * Shows the equipment slots in a scroll list and switches between detailed rows and tiles by
 * building the list again from the other template. The list holds the mode; a cell keeps the index
 * of its slot, and showUpdate reads that slot's code afresh, shows the lock or the content, and
 * hands the item on to showItem and showAccessories. One cell class serves both kinds, with a null
 * effect label and accessory row marking a tile.
 */
#include "hero/status/equipment_list.h"

#include "data/items/item_catalog.h"
#include "data/items/item_graphics.h"
#include "data/localize.h"
#include "data/skills/weapon_slots.h"
#include "engine/ui/image.h"
#include "hero/accessories/slot_icon.h"
#include "hero/items/item_window.h"
#include "hero/items/slot_overlays.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/screens/tutorials.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "theme/palette.h"

#include <algorithm>

namespace {

constexpr float kRowGap = 6;
constexpr float kNewMarkGap = 11.5f;

// Accessories stand this far apart, and closer for each one beyond those that fit.
constexpr float kAccessoryPitch = 28;
constexpr int kAccessoriesThatFit = 10;
constexpr float kAccessorySqueeze = 2.5f;

// init_reinit compares iterators taken from separate calls, so this has to return a reference to
// one vector and not a copy.
const std::vector<int>& slotCodes() {
    return DataVIro38::inst->soubiItemIDA.value_ChangeNOT();
}

} // namespace

void StatusLayerContent_SoubiItemList::init_reinit() {
    const bool firstBuild = !std::exchange(isInit, true);
    if (firstBuild)
        rebuild();
    else
        uiSclorll->AllShowUpdate();
    if (!TutorialMana::IsFirstGameOverGetItemEq()) return;
    if (!firstBuild) uiSclorll->TopFix();
    // The guide points at the first empty slot, which the top of the list may not show.
    const auto empty = std::ranges::find(slotCodes(), DataVI38W::kEmptySlot);
    // With no empty slot the search gives end(), and the list is not moved to one.
    if (empty != slotCodes().end())
        uiSclorll->bringIntoView(static_cast<int>(std::distance(slotCodes().begin(), empty)));
}

void StatusLayerContent_SoubiItemList::BUTTON_hyouziKirikae() {
    detailed_ = !detailed_;
    rebuild();
    AudioMana_Sound::Sound_System_Click();
}

void StatusLayerContent_SoubiItemList::rebuild() const {
    const int slots = static_cast<int>(slotCodes().size());
    uiSclorll->lastInit(detailed_ ? &objMode1P : &objMode2P, slots, detailed_ ? 1 : 2, kRowGap);
}

void SoubiItemListSlotOne::showUpdate(int id) {
    if (id >= std::ssize(slotCodes())) return;
    // Stored before the return for a locked slot, so that a tap there opens that slot and not the
    // one the cell showed before.
    slotID = id;
    const int code = slotCodes()[static_cast<std::size_t>(id)];
    // kLockedSlot and the codes below it count as locked; of these, the exact value alone can be
    // unlocked.
    const bool locked = code <= DataVI38W::kLockedSlot;
    lockObj->setActive(locked);
    contentObj->setActive(!locked);
    if (locked) {
        // The blacksmith unlocks a slot; one that is not yet available says so.
        const bool canBeUnlocked = code == DataVI38W::kLockedSlot;
        const std::string below = setumeiText ? "\n " : "";
        lockText->setText(L::Button("ロック中") + (canBeUnlocked ? below : "\n" + L::Button("未実装")));
        return;
    }

    const ItemOne* item = DataVI38W::GetEquipItem(id);
    showItem(item);
    if (akuseRow) showAccessories(item);
    newItemMark->setActive(ItemDataMana::inst->IsEmptySlotAndNewItem(code));
    // Comes after showItem has set the name, whose width it needs: a name 150 wide puts the mark
    // at 161.5.
    TransformExtension::SetAnchoredPositionX(*newItemMark, nameText->renderedSize().x + kNewMarkGap);
}

void SoubiItemListSlotOne::showItem(const ItemOne* item) const {
    icoImage->sprite = item ? item->sp() : nullptr;
    starIcoImage->sprite = item ? ItemGraphicData::GetStar(item->BLV) : nullptr;
    for (engine::Image* image : {icoImage, starIcoImage})
        image->setEnabled(image->sprite != nullptr);
    nameText->setText(item ? item->GetDisplayName() : L::Button("未装備"));
    if (!setumeiText) return;

    // In a 204-high row the effect's box is 155 high. Taken as a margin from the 192 of the name's
    // box, it leaves the name 37 at the top.
    setumeiText->setText(item ? item->GetEffect() : "");
    // With no effect below it, the name stands in the middle.
    nameText->style.margins.bottom = item ? setumeiText->node().size().y : 0;
}

void SoubiItemListSlotOne::showAccessories(const ItemOne* item) {
    using namespace ItemAkuseDataMana;
    const Slots filled = item ? GetItemAkuseNoEmpty(*item, AkuseType::SKILL) : Slots{};
    const float size = akuseRow->size().y;
    // Icons are kept and reused: the vector grows to the largest number shown so far, and the loop
    // below hides those not needed.
    while (akuseSlotA.size() < filled.size()) {
        akuseSlotA.push_back(&buildAccessoryIcon(*akuseRow, theme::right(0, size, size)));
        akuseSlotA.back()->node().setSiblingIndex(0);
    }

    // Up to 10 accessories stand 28 apart; 12 are 2 too many, which gives a pitch of 28 - 2.5 * 2
    // = 23.
    const int surplus = std::max(0, static_cast<int>(filled.size()) - kAccessoriesThatFit);
    const float pitch = kAccessoryPitch - kAccessorySqueeze * static_cast<float>(surplus);
    for (std::size_t i = 0; i < akuseSlotA.size(); ++i) {
        engine::Node& icon = akuseSlotA[i]->node();
        icon.setActive(i < filled.size());
        if (i >= filled.size()) continue;
        akuseSlotA[i]->Init(*filled[i]);
        theme::right(pitch * static_cast<float>(i), size, size).applyTo(icon);
    }
    // Keeps the name clear of the icons, which share its line: 12 icons in a row 38 high reserve
    // 38 + 23 * 12 = 314.
    nameText->style.margins.right = filled.empty() ? 0 : size + pitch * static_cast<float>(filled.size());
}

void SoubiItemListSlotOne::click() {
    PopWindowMediator::GetItemWindowClass()._SlotSyousai_OverlapItemPopWindow->Open(slotID);
    AudioMana_Sound::Sound_System_Click();
}
