/*
 * Fills the collection book. Opening a page reduces the item or skill table to its obtained kinds,
 * then ButtonReInit lays out a cell for each, followed by a few placeholders for missing ones. The
 * cells are kept and used again by both pages, so SetItem and AlphaLV must each undo what the
 * other has set. A click finds the kind's obtained levels by its name hash and passes them,
 * sorted, to the level overlay.
 */
#include "town/collection/book_window.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "hero/items/item_window.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/button.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/collection/item_levels.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kMostMissingShown = 7;
constexpr float kLevelTextSize = 20;

// At each of these numbers of cells, they take the next scale.
constexpr std::array kShrinkAt{19, 29, 49, 60};
// There is one more scale than thresholds, as the count may lie below the first: 18 cells keep
// 1.0, 19 take 0.89, and 60 or more take 0.64.
constexpr std::array kCellScales{1.0f, 0.89f, 0.79f, 0.71f, 0.64f};

// From the end of the table, each kind by its last entry that was ever obtained.
ItemList knownKinds(const ItemList& table) {
    const ItemDataMana& items = *ItemDataMana::inst;
    ItemList known;
    engine::OrderedSet<int> listed;
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        const ItemOne& item = **entry;
        const bool obtained =
            item.isSkill ? items.IsGetHaveSkill(item.ItemID) : items.haveItem.IsGetHave(item.ItemID);
        // The order of the tests matters: an entry that was not obtained must not mark its kind as
        // listed, or an obtained one earlier in the table would be skipped.
        if (obtained && listed.insert(item.NameHash)) known.push_back(&item);
    }
    return known;
}

} // namespace

void Option_Zukan_ButtonOne::SetItem(const ItemOne& item, int fontPlusSize) {
    const auto boost = static_cast<float>(fontPlusSize);
    itemNameHash_ = item.NameHash;
    icoImage->sprite = item.sp();
    // The boost is the shrink step from 0 to 4: at step 4 the icon is scaled by 1.08 within its
    // cell and the level text has size 24.
    icoImage->node().setScale(1 + 0.02f * boost);
    plusTextGTXW->style.fontSize = kLevelTextSize + boost;
    plusTextGTXW->setText(item.LV == 0 ? "" : "+" + engine::toText(item.LV));
    group->alpha = 1;
    button->onTuch();
}

void Option_Zukan_ButtonOne::AlphaLV(int a, int mukouKazuMax) {
    icoImage->sprite = engine::sprite("icons/unknown_item");
    icoImage->node().setScale(1);
    plusTextGTXW->setText("");
    // With seven missing, the first placeholder gets 7 / 8 * 0.6 + 0.1 = 0.625 and the last 0.175.
    // The added 1 also keeps the divisor above zero.
    group->alpha = static_cast<float>(a) / static_cast<float>(mukouKazuMax + 1) * 0.6f + 0.1f;
    // The name hash of a kind shown here earlier is not cleared, so a placeholder must not take
    // clicks.
    button->offTuch();
}

void Option_Zukan_ButtonOne::BUTTON_Click() const {
    AudioMana_Sound::Sound_System_Click();
    ItemList levels = ItemDataMana::inst->GetHaveSameNameHashItemList(itemNameHash_);
    // The cell does not store whether its kind is an item or a skill, so an empty item result
    // leads to the skill lookup.
    if (levels.empty()) levels = ItemDataMana::inst->GetHaveSameNameHashSkillList(itemNameHash_);
    std::ranges::sort(levels, [](const ItemOne* a, const ItemOne* b) { return a->CompareTo(*b) < 0; });
    PopWindowMana::GetItemWindowClass()._ItemZukanSyousaiWindow_OverlapItemPopWindow->Open(levels, 0);
}

void Option_ZukanWindow::Open(Page page) {
    ItemDataMana& items = *ItemDataMana::inst;
    const bool skills = page == Page::Skills;
    ButtonFuncCommonMana::OnSelectButton(skills ? *skillButtonW : *itemButtonW);
    ButtonFuncCommonMana::OffSelectButton(skills ? *itemButtonW : *skillButtonW);
    titleGTXW->setText(skills ? L::Main("スキル図鑑") : L::Main("アイテム図鑑"));
    const auto kinds = skills ? items.GetAllSkillNameHashList() : items.GetAllItemNameHashList();
    ButtonReInit(knownKinds(skills ? items.GetAllSkillList() : items.GetAllItemList()),
                 static_cast<int>(kinds.size()));
    OpenBase([this] { BUTTON_Close(); });
}

void Option_ZukanWindow::ButtonReInit(const ItemList& known, int maxNameHashTimes) {
    const auto knownCount = static_cast<int>(known.size());
    // With 100 kinds, 30 known ones give 37 cells, while 97 give 100 cells with three
    // placeholders.
    const int shown = std::min(maxNameHashTimes, knownCount + kMostMissingShown);
    while (std::ssize(list_) < shown)
        list_.push_back(buildCell());
    // The list only grows, so cells left over from a fuller page are hidden.
    for (int i = 0; i < std::ssize(list_); ++i)
        list_[i]->node().setActive(i < shown);

    // Counts the thresholds that are reached, which is the index of the scale.
    const auto step = static_cast<int>(std::ranges::upper_bound(kShrinkAt, shown) - kShrinkAt.begin());
    const float width = kCellScales[step] * kCellSize;
    const float span = kGridWidth - width;
    // At full size, 656 / 130 gives 5 columns with a pitch of 656 / 4 = 164, so the centres run
    // from 65 to 721 and the outer cells touch both edges of the 786 wide grid. At least two
    // columns are needed, as the pitch divides by one less.
    const int columns = std::max(engine::toInt(span / width), 2);
    const engine::Vec2 pitch{span / static_cast<float>(columns - 1),
                             -kGridWidth / static_cast<float>(columns)};
    for (int i = 0; i < shown; ++i) {
        Option_Zukan_ButtonOne& cell = *list_[i];
        cell.node().setScale(kCellScales[step]);
        cell.node().setPosition(engine::Vec2(width / 2, 0) + pitch * engine::Vec2(i % columns, i / columns));
        // Placeholders count down: with 3 known of 10 shown, cell 3 gets 7 and cell 9 gets 1.
        i < knownCount ? cell.SetItem(*known[i], step) : cell.AlphaLV(shown - i, shown - knownCount);
    }
}

void Option_ZukanWindow::BUTTON_Item() {
    Open(Page::Items);
    AudioMana_Sound::Sound_System_Click();
}

void Option_ZukanWindow::BUTTON_Skill() {
    Open(Page::Skills);
    AudioMana_Sound::Sound_System_Click();
}

void Option_ZukanWindow::BUTTON_Close() {
    node().setActive(false);
    AudioMana_Sound::Sound_System_Click();
}
