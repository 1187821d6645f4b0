/*
 * Shows an equipment or skill slot by opening the shared item window and then altering it. That
 * order is fixed: every opening of the window calls Disabled on both overlays, which would wipe
 * out changes made earlier. The equipment overlay swaps the block for a lock notice or adds a mark
 * to the button, while the skill overlay makes room in the header for the bonus.
 */
#include "hero/items/slot_overlays.h"

#include "data/items/item_catalog.h"
#include "data/items/item_info.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "hero/hero_screen.h"
#include "hero/inventory/item_list.h"
#include "hero/items/item_window.h"
#include "hero/skills/slot_cell.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/timers.h"
#include "shell/util/colors.h"
#include "shell/util/rich_text.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/blacksmith/slot_purchases.h"

using DataVI38W::kEmptySlot;
using DataVI38W::kLockedSlot;

namespace {

constexpr float kChangeWindowWidth = 710;
constexpr float kNewMarkGap = 13;

constexpr float kBonusWindowHeight = 640;
// From the window's top to the item block.
constexpr float kBlockTop = 115;
// This is 100 lower than usual, and kBonusWindowHeight is 100 more than the usual 540. The block
// so keeps its height: 540 - 115 - 36 and 640 - 215 - 36 are both 389.
constexpr float kBlockTopUnderBonus = 215;

ItemPopWindow& itemWindow() {
    return PopWindowMediator::GetItemWindowClass();
}

int equipmentCode(int slotID) {
    return DataVIro38::inst->soubiItemIDA.value_ChangeNOT().at(static_cast<std::size_t>(slotID));
}

} // namespace

void SlotSyousai_OverlapItemPopWindow::Open(int slotID) {
    // Stored before anything else because OK takes no argument and reads the slot from here when
    // the button is pressed.
    currentSlotID = slotID;
    ItemPopWindow& window = itemWindow();
    const int code = equipmentCode(slotID);
    // A code below kEmptySlot stands for a locked slot, which gets the notice and no button.
    if (code < kEmptySlot) {
        window.Open(nullptr, {});
        itemSlotLockObj->setActive(true);
        mainSlotInfoObj->setActive(false);
        lockSetumeiGTXW->setText(L::Main("ロック解除は町の鍛冶屋でできます"));
        return;
    }

    const ItemOne* item = DataVI38W::GetEquipItem(slotID);
    window.Open(
        item, [] { OK(); }, nullptr, {}, "<size=88%>" + L::Button("アイテム変更"), 1, kChangeWindowWidth,
        ItemPopWindow::kHeightWithButton);
    // A null item leaves the block untouched, so without this an empty slot would show the item of
    // the previous opening.
    if (!item) {
        ItemInfoInWindow& block = *window.itemInfoInWindow;
        block.SetIco(nullptr);
        block.nameText->setText("");
        block.setumeiText->setText(L::Main("未装備"));
    }
    ItemDataMana& catalog = *ItemDataMana::inst;
    // The second question is asked only when the slot is empty and the first found nothing new.
    if (catalog.haveItem.IsNewItem() || (!item && catalog.IsEmptySlotAndNewItem(kEmptySlot))) showNewMark();
}

// A frame later, once the button's caption has its width.
void SlotSyousai_OverlapItemPopWindow::showNewMark() {
    VyoUpdate::DelayFunc(*this, 0, [this] {
        newMarkIcoTF->setActive(true);
        const float captionWidth = itemWindow().button1->buttonTextGTX->renderedSize().x;
        // Measured from the middle: a caption 200 wide puts the mark at 100 + 13 = 113.
        newMarkIcoTF->setPosition({captionWidth / 2 + kNewMarkGap, newMarkIcoTF->position().y});
    });
}

void SlotSyousai_OverlapItemPopWindow::OK() {
    if (equipmentCode(currentSlotID) == kLockedSlot) return;
    HeroEditMediator::Get_LayerUI_HaveItemList().Open(currentSlotID);
    AudioMana_Sound::Sound_System_Click();
}

void SlotSyousai_OverlapItemPopWindow::Disabled() {
    mainSlotInfoObj->setActive(true);
    itemSlotLockObj->setActive(false);
    newMarkIcoTF->setActive(false);
}

void SkillSlotWindow_OverlapItemPopWindow::Open(const ItemOne* item, int slotID) {
    const int level = DataVI38W::GetSkillSlotLV(slotID);
    // Without a level there is no bonus, so the window keeps its usual height and header.
    if (level < 1) return itemWindow().Open(item, slotTitle(slotID));

    // The bonus is part of the title text, below the slot's own title, which is why the title's
    // label has to grow along with the band.
    const std::string title = slotTitle(slotID) + "\n" + StrC::RT_Size("\n", "40") + "<size=90%>" +
                              L::Main("スロット強化ボーナス") + "\n<size=80%>" +
                              KaziyaMana::slotBonusText(level);
    itemWindow().Open(item, title, 1, kBonusWindowHeight);
    growHeader(bonusRoom);
    slotBonusBR->node().setActive(true);
    TransformExtension::SetOffSetMaxY(itemWindow().itemInfoInWindow->node(), kBlockTopUnderBonus);
}

void SkillSlotWindow_OverlapItemPopWindow::Disabled() {
    slotBonusBR->node().setActive(false);
    growHeader(0);
    TransformExtension::SetOffSetMaxY(itemWindow().itemInfoInWindow->node(), kBlockTop);
}

// Sets the edges from the stored depths and does not add to the current ones, so repeated calls
// never pile up and a `room` of 0 restores the header.
void SkillSlotWindow_OverlapItemPopWindow::growHeader(float room) const {
    TransformExtension::SetOffSetMinY(*headerBand, headerBottom + room);
    TransformExtension::SetOffSetMinY(itemWindow().titleText->node(), titleBottom + room);
}
