// The equipment (soubi) slots of the status, as detailed rows or as compact tiles.
#pragma once

#include "shell/widgets/scroll_cell.h"

#include <string_view>
#include <vector>

class BukiKyoukaLayer_ButtonOne_Slot;
class GlyphTextCvsW;
class ItemOne;
class UIScroll;

class StatusLayerContent_SoubiItemList : public engine::Component {
public:
    // Builds the list the first time, and after that redraws it where it stands.
    void init_reinit();
    // Switches (kirikae) between the two kinds of cell.
    void BUTTON_hyouziKirikae();

    // A detailed row, and a tile of which two stand side by side.
    UIScrollTemplate objMode1P;
    UIScrollTemplate objMode2P;
    UIScroll* uiSclorll = nullptr;

private:
    void rebuild() const;

    bool isInit = false;
    bool detailed_ = true;
};

// One slot. A tap opens its details.
class SoubiItemListSlotOne : public UIScrollButtonFuncExt {
public:
    void showUpdate(int id) override;
    void click() override;

    engine::Node* lockObj = nullptr;
    GlyphTextCvsW* lockText = nullptr;
    engine::Node* contentObj = nullptr;
    engine::Image* icoImage = nullptr;
    engine::Image* starIcoImage = nullptr;
    GlyphTextCvsW* nameText = nullptr;
    engine::Node* newItemMark = nullptr; // a child of the name
    // A tile has neither: the effect, and the place from whose right end the accessories run leftwards.
    GlyphTextCvsW* setumeiText = nullptr;
    engine::Node* akuseRow = nullptr;

private:
    void showItem(const ItemOne* item) const;
    void showAccessories(const ItemOne* item);

    int slotID = 0;
    std::vector<BukiKyoukaLayer_ButtonOne_Slot*> akuseSlotA;
};
