// The two windows that show a weapon's accessory slots: one to look at them, one to place a new accessory.
#pragma once

#include "shell/windows/window.h"

#include <vector>

class ItemAkuseOne;
class ItemInfoInWindow;
class ItemOne;

// One slot.
class BukiSlotCahngeWindow_SlotOne : public engine::Component {
public:
    // Null is an empty slot.
    void Init(const ItemAkuseOne* akuse) const;

    engine::Image* ico = nullptr;
    GlyphTextCvsW* lvGTXW = nullptr;
};

// What the two have in common: a weapon, and a cell for each of its slots.
class WeaponSlotsWindow : public WindowExt {
public:
    virtual void SlotClick(int slotID) = 0;
    void BUTTON_Close();

    ItemInfoInWindow* itemInfoInWindow = nullptr;
    // Builds the cell of a slot, under a parent whose origin is the middle of the grid.
    engine::Callback<BukiSlotCahngeWindow_SlotOne*(int slotID)> buildCell;

protected:
    // Lays out the slots of the item's kind.
    void Init_ReInit(const ItemOne& item);

    const ItemOne* currentItem = nullptr;

private:
    std::vector<BukiSlotCahngeWindow_SlotOne*> list;
};

// Shows (kakunin) a kind's slots, and starts the making of an accessory.
class BukiSlotKakuninWindow : public WeaponSlotsWindow {
public:
    // `item` is the kind's best copy.
    void Open(const ItemOne& item);
    void SlotClick(int slotID) override;
    void BUTTON_AkuseKoukan();
};

// Shows one accessory. A new one must be given a slot: there is no other way out.
class BukiSlotCahngeWindow : public WeaponSlotsWindow {
public:
    void Open(const ItemOne& lostItem, const ItemAkuseOne& makeAkuse);
    void Open(const ItemAkuseOne& akuse);
    void SlotClick(int slotID) override;

    ItemInfoInWindow* akuseInfoInWindow = nullptr;
    engine::Node* slotMatmeObj = nullptr; // the weapon, the instruction and the slots
    ButtonW* closeButton = nullptr;

private:
    void show(const ItemAkuseOne& akuse, bool awaitsSlot);
};

BukiSlotKakuninWindow& buildWeaponSlotsWindow(engine::Node& layer);
BukiSlotCahngeWindow& buildAccessoryWindow(engine::Node& layer);
