// The level buttons that the collection book (zukan) lays over the item window.
#pragma once

#include "data/items/item.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class ButtonW;
class ItemPopWindow;

class ItemZukanSyousaiWindow_OverlapItemPopWindow : public engine::Component {
public:
    static constexpr int kPerRow = 5;

    // Builds the button of that place in the row.
    engine::Callback<ButtonW*(int)> buildButton;
    // Shows the ground under that many rows of buttons; with none, hides it.
    engine::Callback<void(int)> showTray;

    // Shows one of a kind's levels, with a button for each if there are several.
    void Open(const ItemList& itemList, int opneNum);
    void LvChangeButtonClick(int index);
    // Hides the buttons. The item window calls it at every opening.
    void Disabled();

private:
    std::vector<ButtonW*> buttonList_;
    ItemList itemList_;
};

// The item window's builder calls it last.
ItemZukanSyousaiWindow_OverlapItemPopWindow& buildItemLevels(ItemPopWindow& window);
