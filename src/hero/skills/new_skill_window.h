// The window through which every skill won or bought passes. The player puts it into an empty slot, replaces
// a worn skill or, when every slot is full, sells it; there is no other way out.
// PopWindowMediator::GetSkillChangeWindowClass gives it.
#pragma once

#include "shell/windows/window.h"

#include <vector>

class ItemInfoInWindow;
class ItemOne;
class SkillCahngeWindow_SoubiSkillSlotOne;

class SkillCahngeWindow : public WindowExt {
public:
    // Its height with the sell button, and the part of that which the button takes.
    static constexpr float kHeight = 1090;
    static constexpr float kSellRoom = 128;

    // `closed` runs once the skill is placed or sold and the window is hidden; it may open it again.
    // `taken` runs at the moment the skill is placed or sold, so that what pays for it is saved with it.
    void Open(const ItemOne* item, const engine::Action& closed = nullptr,
              const engine::Action& taken = nullptr);
    // The skill on offer.
    const ItemOne* skill() const { return currentItem; }
    void SlotClick(int slotID);
    // Sells the skill.
    void BUTTON_Next();
    // Explains how a locked (kagituki) slot is opened.
    static void Kagituki();

    ItemInfoInWindow* itemInfoInWindow = nullptr;
    GlyphTextCvsW* skillText = nullptr; // the instruction over the slots
    ButtonW* noEqButton = nullptr;
    // Builds the cell of a slot, under a parent whose origin is the middle of the grid.
    engine::Callback<SkillCahngeWindow_SoubiSkillSlotOne*(int slotID)> buildCell;

private:
    void instruct(bool hasEmptySlot);
    void layOutSlots(const std::vector<int>& soubiSkillIDA);
    void CloseAndSelectONAndAnime(int slotID);
    void Close();

    std::vector<SkillCahngeWindow_SoubiSkillSlotOne*> list;
    const ItemOne* currentItem = nullptr;
    engine::Action func;
    engine::Action takenFunc;
    bool isCloseAnimeing = false; // the skill is placed, and the window about to close
};

SkillCahngeWindow& buildNewSkillWindow(engine::Node& layer);
