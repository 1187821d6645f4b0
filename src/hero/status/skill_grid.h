// The skill slots of the status, with the rings that opened them. The grid shows one row and the edge of
// the next, until it is expanded at the cost of the equipment list.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

#include <array>
#include <vector>

class GlyphTextCvsW;
class ItemOne;
class SkillCahngeWindow_SoubiSkillSlotOne;
class UIScroll;

// One slot. A tap shows its skill, or says why it has none.
class StatusLayerContent_SoubiSkillSlotOne : public engine::Component {
public:
    // A usable slot with its skill, or empty for null; and a locked one.
    void SetUSEON(const ItemOne* skill);
    void SetUSEOFF();
    void BUTTON_Click() const;

    SkillCahngeWindow_SoubiSkillSlotOne* face = nullptr;

private:
    const ItemOne* item = nullptr;
    bool usable_ = false;
};

class StatusLayerContent_SoubiSkillList : public engine::Component {
public:
    // The columns, and the pitch of columns and rows.
    static constexpr int xTimes = 8;
    static constexpr float icow = 100;
    static constexpr float icoh = 96;
    // How much of the second row shows while the grid is collapsed.
    static constexpr float kPeek = 40;
    // The collapsed height of the skill area, and what the equipment area then leaves of the window's.
    static constexpr float SkillMatomeH = 212;
    static constexpr float SoubiItemMatomeButtomH = 922;
    // The furthest that a language moves the row of rings right.
    static constexpr float kRingRowMostRight = 80;

    void Init_ReInit();
    // Expands or collapses the grid.
    void BUTTON_AllVisible();
    // For each cell a skill id, the code of an empty slot, or less for a locked one. The last row is locked.
    static std::vector<int> GetSlotIDList();

    // Builds the cell of that slot, in its place.
    engine::Callback<StatusLayerContent_SoubiSkillSlotOne*(int)> buildCell;
    engine::Node* SoubiContentMatmeLayerRTF = nullptr; // the equipment area
    UIScroll* SoubiContentUIScroll = nullptr;
    engine::Node* SkillContentMatmeLayerRTF = nullptr; // the skill area
    engine::Node* expandArrow = nullptr;
    // Broken rings, rings and the blue ring. Each label's parent is its whole counter.
    std::array<GlyphTextCvsW*, 3> skillRingTimesGTX{};
    // The row of the three, and where it stands in a language that does not move it.
    engine::Node* ringMatomeRTF = nullptr;
    engine::Vec2 ringRowHome;

private:
    void placeRings() const;
    void showRings() const;

    std::vector<StatusLayerContent_SoubiSkillSlotOne*> list;
    bool isALLVisi = false;
};
