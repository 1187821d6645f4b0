// The list of owned items, with an entry for each unit. It either picks one unit for an equipment slot, or
// marks spare units to be absorbed (kyusyu) as experience. Entry numbers hold only until the next change of
// equipment or possessions, so every opening forgets the marks.
#pragma once

#include "engine/core/ordered_map.h"
#include "save/player_state.h"
#include "shell/widgets/scroll_cell.h"
#include "shell/windows/window.h"

#include <vector>

class UIScroll;

class LayerUI_HaveItemList : public WindowExt {
public:
    static constexpr int kColumns = 4;
    static constexpr float kRowGap = 8;

    // To pick an item for that equipment slot.
    void Open(int slotID);
    // To mark units for a shadow sword or the gold crystal, whose window then absorbs them.
    void Open(DataVI38W::ItemEXPType target);
    // Also brings back the panels that the opening hid.
    void Close();

    bool IsKyusyuMode() const { return soubiSlotID == kNoSlot; }
    bool IsSlotMark(int scrollSlotID) const { return markScrollSlotID.contains(scrollSlotID); }

    // A tap on an entry.
    void ButtonClick(int itemID, int scrollSlotID, bool isEquip, bool isShop);
    // Asks whether to absorb what is marked.
    void BUTTON_Kyusyu();
    void BUTTON_close();

    UIScroll* uiSclorll = nullptr;
    UIScrollTemplate objMode1P;
    GlyphTextCvsW* haveItemTimesGTX = nullptr;
    GlyphTextCvsW* kyusyuExpSumGTX = nullptr;
    // Holds the sum and the confirm button. While it shows, the list ends above it.
    engine::Node* absorbFooter = nullptr;
    // Hidden while the list is open.
    std::vector<engine::Node*> listONOFF_WhenOpen_RTF;

private:
    static constexpr int kNoSlot = -1;

    void open();
    void toggleMark(int scrollSlotID, int experience);
    std::string sumLine() const;
    void handOverMarks();

    int soubiSlotID = 0;
    DataVI38W::ItemEXPType type = DataVI38W::ItemEXPType::None;
    int sumExp = 0;
    engine::OrderedSet<int> markScrollSlotID;
    std::vector<engine::Node*> hiddenPanels_;
};

// One entry of the list.
class ItemListSlotOne : public UIScrollButtonFuncExt {
public:
    void showUpdate(int id) override;
    void click() override;

    LayerUI_HaveItemList* layerUIItemList = nullptr;
    engine::Image* icoImage = nullptr;
    engine::Image* starIcoImage = nullptr;
    GlyphTextCvsW* nameText = nullptr;
    GlyphTextCvsW* soubiMarkText = nullptr; // "E" on a unit that is worn, "!" on a new item
    // Only while marking: the sign of a unit from a shop, its experience, and the tick.
    engine::Node* shopMark = nullptr;
    GlyphTextCvsW* kyusyuExpGTX = nullptr;
    engine::Node* markIco = nullptr;

private:
    void showWornOrNew();

    int scrollSlotID = 0;
    int itemID = 0;
    bool isMarkE = false;
    bool isShop_ = false;
};

LayerUI_HaveItemList& buildItemList(engine::Node& layer);
