// A grid from which the player picks one skill or item, or marks up to three skills of one rarity.
// The caller's action runs before the window closes, so one that wants it again must reopen it later.
// PopWindowMediator::GetCurrentSkillSelectWindowClass gives it.
#pragma once

#include "data/items/item.h"
#include "shell/windows/window.h"

#include <span>
#include <string_view>

class CurrentSkillSelectWindow_ChangeButtonOne;

class CurrentSkillSelectWindow : public WindowExt {
public:
    using Cell = CurrentSkillSelectWindow_ChangeButtonOne;
    using PickOne = engine::Callback<void(const ItemOne*)>;
    using PickMany = engine::Callback<void(const ItemList&)>;

    static constexpr int kNoLimit = -1;

    // Picks one of the skills worn. `setumei` is the instruction.
    void Open(const PickOne& endFunc, std::string_view setumei);
    // Marks some of them, or none. Those of rarity `rarityLimit` or more cannot be marked.
    void Open(const PickMany& endFunc, std::string_view setumei, int rarityLimit);
    // Picks one of a list, with a text under each. It opens at full size at once.
    void SelectValueOpen(const ItemList& selectValue, const PickOne& endFunc, std::string_view setumei,
                         std::span<const std::string> buttonTextA);
    // The skills worn, rarest first.
    static ItemList GetCurrentSkillA();
    // For developers: shows that many random skills.
    void TestSetObj(int times);

    void OneButton(int num);
    void BUTTON_OK();
    // Closes with no result.
    void BUTTON_Close() { JobChangeWindowClose(); }

    ButtonW* ButtonW_LabelGTXW_kettei = nullptr;      // confirms the marks
    GlyphTextCvsW* LabelGTXW_henkousetumei = nullptr; // the instruction
    // The panel behind the cells, and their parent, which scrolls in it.
    engine::Node* gridPanel = nullptr;
    engine::Node* grid = nullptr;

private:
    void prepare(const ItemList& items, std::string_view setumei, bool marking);
    void SetObj(std::span<const std::string> buttonTextA = {});
    void toggleMark(std::size_t index);
    ItemList markedItems() const;
    void deleteCells();
    void JobChangeWindowClose();

    ItemList tempList;
    std::vector<Cell*> buttonA;
    std::vector<bool> markA;
    bool isMark = false;
    int lvseigen = kNoLimit;
    PickOne endFunc1;
    PickMany endFuncA;
};

CurrentSkillSelectWindow& buildChooserWindow(engine::Node& layer);
