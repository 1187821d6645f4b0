/*
 * Fills the cells that show a weapon's slots and runs the two windows built around them.
 * Init_ReInit remembers the weapon and lays out its slots, and a tapped slot goes on to
 * BukiKyoukaSystemMana together with that weapon. It has to run before a tap can arrive, because
 * both SlotClick methods dereference currentItem.
 */
#include "hero/accessories/slot_windows.h"

#include "data/items/item.h"
#include "data/items/item_info.h"
#include "data/localize.h"
#include "data/skills/weapon_slots.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "hero/accessories/making.h"
#include "hero/items/item_block.h"
#include "hero/skills/cell_grids.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"

namespace {

constexpr float kHeightWithSlots = 700;
constexpr float kHeightAlone = 400;
// Where the first slot stands, less the x offset: a row of ten or fewer is centred on the panel.
constexpr engine::Vec2 kSlotOrigin{-276, 0};
// Of the panel behind the accessory.
constexpr float kPanelWithSlots = 148;
constexpr float kPanelAlone = 232;

} // namespace

void BukiSlotCahngeWindow_SlotOne::Init(const ItemAkuseOne* akuse) const {
    ico->sprite = akuse ? akuse->targetSkill->sp() : nullptr;
    ico->node().parent()->setActive(akuse != nullptr);
    lvGTXW->setText(akuse ? L::Main("LV") + engine::toText(akuse->LV) : "");
}

void WeaponSlotsWindow::Init_ReInit(const ItemOne& item) {
    // Kept by address, so the item has to outlive its use by this window.
    currentItem = &item;
    const ItemAkuseDataMana::Slots slots = ItemAkuseDataMana::GetItemAkuse(item);
    // The list only grows, and its cells are reused. After a weapon with five slots, one with
    // three builds nothing and hides cells 3 and 4 below.
    while (list.size() < slots.size())
        list.push_back(buildCell(static_cast<int>(list.size())));

    const SlotGrid grid = SlotGrid::of(static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::Node& cell = list[i]->node();
        cell.setActive(i < slots.size());
        // The list can be longer than the slots, so a surplus cell must not reach slots[i].
        if (i >= slots.size()) continue;
        cell.setScale(grid.cellScale);
        cell.setPosition(grid.place(static_cast<int>(i), kSlotOrigin));
        list[i]->Init(slots[i]);
    }
}

void WeaponSlotsWindow::BUTTON_Close() {
    node().setActive(false);
    AudioMana_Sound::Sound_System_Click();
}

void BukiSlotKakuninWindow::Open(const ItemOne& item) {
    Init_ReInit(item);
    showItem(*itemInfoInWindow, &item);
    OpenBase([this] { BUTTON_Close(); });
}

void BukiSlotKakuninWindow::SlotClick(int slotID) {
    BukiKyoukaSystemMana::KakuninItemAkuseSlot(*currentItem, slotID);
}

void BukiSlotKakuninWindow::BUTTON_AkuseKoukan() {
    node().setActive(false);
    BukiKyoukaSystemMana::AkuseKoukan(*currentItem);
}

// Switches the window between its two uses. Waiting for a slot means 700 high, with the slots and
// no close button; otherwise it is 400 high, with the button and a taller panel for the accessory.
void BukiSlotCahngeWindow::show(const ItemAkuseOne& akuse, bool awaitsSlot) {
    slotMatmeObj->setActive(awaitsSlot);
    closeButton->node().setActive(!awaitsSlot);
    TransformExtension::SetH(*windowRTF, awaitsSlot ? kHeightWithSlots : kHeightAlone);
    TransformExtension::SetH(*akuseInfoInWindow->node().parent(), awaitsSlot ? kPanelWithSlots : kPanelAlone);
    akuseInfoInWindow->SetIcoItemOnly(akuse.targetSkill->sp());
    akuseInfoInWindow->nameText->setText(akuse.SKILL_GetNameAndParaStr());
}

void BukiSlotCahngeWindow::Open(const ItemOne& lostItem, const ItemAkuseOne& makeAkuse) {
    show(makeAkuse, true);
    Init_ReInit(lostItem);
    // The best copy stands for the kind on screen, while currentItem stays the unit to be given
    // up.
    const ItemOne& best = ItemAkuseDataMana::GetHaveBestItem(lostItem);
    itemInfoInWindow->SetIco(&best);
    itemInfoInWindow->nameText->setText(best.GetDisplayName());

    engine::Node& iconFrame = *akuseInfoInWindow->icoImage->node().parent();
    iconFrame.setScale(0);
    engine::tween::scale(iconFrame, 1, 0.3f).ease(engine::Ease::OutBack).delay(0.1f);
    OpenBase(nullptr);
}

// Init_ReInit is not needed here: the slots are hidden, so no tap can use the currentItem left
// from an earlier opening.
void BukiSlotCahngeWindow::Open(const ItemAkuseOne& akuse) {
    show(akuse, false);
    OpenBase([this] { BUTTON_Close(); });
}

void BukiSlotCahngeWindow::SlotClick(int slotID) {
    node().setActive(false);
    BukiKyoukaSystemMana::SelectItemAkuseSlot(*currentItem, slotID);
}
