// The collection book (zukan): a cell for each kind of item or skill ever obtained, and a few fading "?" for
// those still missing. A page never scrolls; its cells shrink as it fills.
#pragma once

#include "data/items/item.h"
#include "shell/windows/window.h"

namespace engine {
class Group;
}

class Option_Zukan_ButtonOne : public engine::Component {
public:
    ButtonW* button = nullptr;
    engine::Group* group = nullptr;
    engine::Image* icoImage = nullptr;
    GlyphTextCvsW* plusTextGTXW = nullptr; // the level

    // Shows a known kind. `fontPlusSize` makes up a little for a small cell.
    void SetItem(const ItemOne& item, int fontPlusSize);
    // Shows a missing kind, the `a`th from the end of `mukouKazuMax`; later ones are fainter.
    void AlphaLV(int a, int mukouKazuMax);
    // Opens the kind's lowest level obtained.
    void BUTTON_Click() const;

private:
    int itemNameHash_ = 0;
};

class Option_ZukanWindow : public WindowExt {
public:
    enum class Page { Items, Skills };

    static constexpr float kGridWidth = 786;
    static constexpr float kCellSize = 130;

    GlyphTextCvsW* titleGTXW = nullptr;
    ButtonW* itemButtonW = nullptr;
    ButtonW* skillButtonW = nullptr;
    // Builds one more cell, whose parent's origin is on the grid's left edge, level with the first row.
    engine::Callback<Option_Zukan_ButtonOne*()> buildCell;

    void Open(Page page);
    void BUTTON_Item();
    void BUTTON_Skill();
    void BUTTON_Close();

private:
    void ButtonReInit(const ItemList& known, int maxNameHashTimes);

    std::vector<Option_Zukan_ButtonOne*> list_;
};

Option_ZukanWindow& buildCollectionBook(engine::Node& layer);
