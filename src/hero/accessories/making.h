// The making of an accessory (akuse) in exchange (koukan) for one unit of a weapon: the player chooses the
// unit, then the kind of accessory, then its slot. There is no way back once the kind is chosen, but
// nothing changes until the slot is: a game that ends in between keeps the unit, and the same roll for it.
#pragma once

#include "shell/windows/window.h"

class ItemInfoInWindow;
class ItemOne;

namespace BukiKyoukaSystemMana {

// Offers the units of the item's kind. Neither a worn one nor the best copy's last can be given up.
void AkuseKoukan(const ItemOne& item);
// Shows the skill accessory that the unit gives, and asks for its slot.
void AkuseKoukan_Skill(const ItemOne& lostItem);
// Uses up the unit and puts its accessory into the slot, whatever that held; recomputes the stats and saves.
void SelectItemAkuseSlot(const ItemOne& lostItem, int slotID);
// Shows the slot's accessory, if it has one.
void KakuninItemAkuseSlot(const ItemOne& haveBestItem, int slotID);

} // namespace BukiKyoukaSystemMana

// The choice of the kind of accessory. Only skill accessories exist.
class BukiKyoukaAkuseSelectWindow : public WindowExt {
public:
    void Open(const ItemOne& item);
    void BUTTON_SelectSkill();
    void BUTTON_Close();

    ItemInfoInWindow* itemInfo = nullptr;

private:
    const ItemOne* currentItem = nullptr; // the unit to give up
};

BukiKyoukaAkuseSelectWindow& buildAccessoryKindWindow(engine::Node& layer);
