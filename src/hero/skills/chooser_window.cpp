/*
 * Runs the chooser from opening to closing. Each opening goes through prepare, which sets the list
 * and the mode, then stores its callback, and SetObj builds a cell per item. A tap comes back
 * through OneButton with the cell's index, which either ends the choice at once or toggles a mark
 * that BUTTON_OK later reports. Both ways end in JobChangeWindowClose, which drops the cells, the
 * list and the callbacks.
 */
#include "hero/skills/chooser_window.h"

#include "data/items/item_catalog.h"
#include "data/skills/carry_over.h"
#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "hero/items/rarity_limit.h"
#include "hero/skills/cell_grids.h"
#include "hero/skills/chooser_cell.h"
#include "save/player_state.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostMarks = 3;

// From the window's bottom to the panel.
constexpr float kPanelBottom = 28;
constexpr float kPanelBottomOverButton = 148;

} // namespace

ItemList CurrentSkillSelectWindow::GetCurrentSkillA() {
    return GameStartSkillBunusMana::GetItemA(DataVI38W::GetCurrentSkillList(), {});
}

void CurrentSkillSelectWindow::Open(const PickOne& endFunc, std::string_view setumei) {
    prepare(GetCurrentSkillA(), setumei, false);
    endFunc1 = endFunc;
    SetObj();
    OpenBase([this] { BUTTON_Close(); });
}

void CurrentSkillSelectWindow::Open(const PickMany& endFunc, std::string_view setumei, int rarityLimit) {
    prepare(GetCurrentSkillA(), setumei, true);
    endFuncA = endFunc;
    // Must follow prepare, which resets the limit to kNoLimit.
    lvseigen = rarityLimit;
    SetObj();
    OpenBase([this] { BUTTON_Close(); });
}

void CurrentSkillSelectWindow::SelectValueOpen(const ItemList& selectValue, const PickOne& endFunc,
                                               std::string_view setumei,
                                               std::span<const std::string> buttonTextA) {
    prepare(selectValue, setumei, false);
    endFunc1 = endFunc;
    SetObj(buttonTextA);
    OpenBase([this] { BUTTON_Close(); }, 0);
}

void CurrentSkillSelectWindow::TestSetObj(int times) {
    tempList = sampleSkills(times);
    SetObj();
}

void CurrentSkillSelectWindow::prepare(const ItemList& items, std::string_view setumei, bool marking) {
    tempList = items;
    isMark = marking;
    lvseigen = kNoLimit;
    LabelGTXW_henkousetumei->setText(setumei);
    ButtonW_LabelGTXW_kettei->node().setActive(marking);
    // Only the bottom edge moves, to make room for the confirm button while marking.
    gridPanel->setOffsets({gridPanel->offsetMin().x, marking ? kPanelBottomOverButton : kPanelBottom},
                          gridPanel->offsetMax());
}

// tempList, markA and buttonA run in parallel: the index k, which is also the cell's number, means
// the same item in all three.
void CurrentSkillSelectWindow::SetObj(std::span<const std::string> buttonTextA) {
    const auto count = static_cast<int>(tempList.size());
    const ChoiceGrid layout{count};
    // Sized before the grid, whose least height is read from its parent inside this window.
    windowRTF->setSizeDelta(layout.windowSize());
    deleteCells();
    markA.assign(tempList.size(), false);

    // The boxes are placed from the grid's middle. Making it at least as high as its parent puts a
    // few cells in the middle of the view, and more rows than fit make it higher, so that it
    // scrolls.
    TransformExtension::SetH(*grid, std::max(layout.height(), grid->parent()->size().y));
    grid->getInParents<engine::ScrollView>()->scrollToTop();

    for (int k = 0; k < count; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const std::string name = "Choice" + engine::toText(k);
        // One text is enough to give every cell the form with room below. Cells past the end of
        // the texts get none.
        Cell& cell = buttonTextA.empty() ? buildChooserCell(*grid, name, layout.box(k))
                                         : buildChooserCellAboveText(*grid, name, layout.box(k));
        cell.SetItem(tempList[index], k, [this](int num) { OneButton(num); });
        if (index < buttonTextA.size()) cell.downGTXW->setText(buttonTextA[index]);
        buttonA.push_back(&cell);
    }
}

void CurrentSkillSelectWindow::OneButton(int num) {
    const auto index = static_cast<std::size_t>(num);
    // The limit itself is refused too: with a limit of 4, rarities 4 and 5 only bring up the
    // message, and the window stays open.
    if (lvseigen != kNoLimit && tempList[index]->BLV >= lvseigen) {
        PopWindowMediator::StartSimpleMesage(tooRareText(lvseigen));
    } else if (isMark) {
        toggleMark(index);
    } else {
        // Called before closing, which empties tempList and clears endFunc1.
        endFunc1(tempList[index]);
        JobChangeWindowClose();
    }
}

void CurrentSkillSelectWindow::toggleMark(std::size_t index) {
    // With three marked, a tap on a fourth does nothing, but a marked one can still be unmarked.
    if (!markA[index] && markedItems().size() == kMostMarks) return;
    markA[index] = !markA[index];
    buttonA[index]->markimage->node().setActive(markA[index]);

    const ItemList marked = markedItems();
    // The first marked item sets the rarity, and cells of another rarity turn grey, so the marks
    // share one rarity. Taking off the last mark makes every cell choosable again.
    for (std::size_t i = 0; i < buttonA.size(); ++i)
        buttonA[i]->setChoosable(marked.empty() || tempList[i]->BLV == marked.front()->BLV);
}

// The result follows the order of the list, not that of the taps.
ItemList CurrentSkillSelectWindow::markedItems() const {
    ItemList marked;
    for (std::size_t i = 0; i < markA.size(); ++i) {
        if (markA[i]) marked.push_back(tempList[i]);
    }
    return marked;
}

void CurrentSkillSelectWindow::BUTTON_OK() {
    // With nothing marked, the caller gets an empty list.
    endFuncA(markedItems());
    JobChangeWindowClose();
}

void CurrentSkillSelectWindow::deleteCells() {
    for (Cell* cell : buttonA)
        cell->Delete();
    buttonA.clear();
}

// Calls neither callback, so a cancelled choice reports nothing to the caller.
void CurrentSkillSelectWindow::JobChangeWindowClose() {
    node().setActive(false);
    deleteCells();
    tempList.clear();
    markA.clear();
    endFunc1 = nullptr;
    endFuncA = nullptr;
}
