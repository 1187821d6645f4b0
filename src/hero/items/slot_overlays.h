// The item window as the detail view of one of the hero's slots. The item window holds both overlays.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}
class GlyphTextCvsW;
class ItemOne;

// An equipment slot in detail (syousai): its item with a button to change it, or why it is locked.
class SlotSyousai_OverlapItemPopWindow : public engine::Component {
public:
    // The slot last shown.
    static inline int currentSlotID = 0;

    void Open(int slotID);
    // The change button: opens the list of owned items for that slot.
    static void OK();
    // Leaves the window as it is without this overlay.
    void Disabled();

    engine::Node* mainSlotInfoObj = nullptr; // the item block
    engine::Node* itemSlotLockObj = nullptr; // the lock notice
    engine::Node* newMarkIcoTF = nullptr;    // beside the button's caption
    GlyphTextCvsW* lockSetumeiGTXW = nullptr;

private:
    void showNewMark();
};

// A filled skill slot, with the bonus of the slot's level.
class SkillSlotWindow_OverlapItemPopWindow : public engine::Component {
public:
    void Open(const ItemOne* item, int slotID);
    // Leaves the window as it is without this overlay.
    void Disabled();

    engine::Image* slotBonusBR = nullptr; // the backdrop of the bonus lines, which go on in the title
    // The band at the window's top and the title's label in it end this far below the window's top, and while
    // the bonus shows both reach `bonusRoom` further down.
    engine::Node* headerBand = nullptr;
    float headerBottom = 0;
    float titleBottom = 0;
    float bonusRoom = 0;

private:
    void growHeader(float room) const;
};
