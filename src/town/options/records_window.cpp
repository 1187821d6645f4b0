/*
 * Fills the records window from the save data at each opening and keeps two of its numbers fresh
 * while it is open. Open first drops cleared stages that the map no longer has, so that the counts
 * agree, then scales the sword, arranges both grids and shortens the window to fit. The skill grid
 * is the lowest thing on the page, so its depth alone decides the height.
 */
#include "town/options/records_window.h"

#include "data/items/item_catalog.h"
#include "data/items/item_graphics.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/text_label.h"

#include <algorithm>

namespace {

constexpr float kRefreshSeconds = 0.5f;
// From the centre of a grid's first column to that of its last.
constexpr float kGridSpan = 535;

struct Grid {
    int columns;
    float cellScale;
    float rowPitch;
};

// Up to 12 slots fit in two rows of six. From 13 to 18 there are still two rows, but beyond 14 the
// cells shrink with each slot: 17 slots give 9 columns, a scale of 0.70 and a pitch of 79. From 19
// on there are three rows, so 20 slots give 7 columns. There are never fewer than six columns,
// which showSlots relies on when it divides by columns - 1.
Grid gridFor(int slots) {
    if (slots <= 12) return {6, 0.94f, 110};
    if (slots > 18) return {(slots + 2) / 3, 0.58f, 70};
    const auto beyond = static_cast<float>(std::max(slots - 14, 0));
    return {(slots + 1) / 2, 0.88f - 0.06f * beyond, 100 - 7 * beyond};
}

// Only the open slots show; the locked ones follow them all. Gives how far below the grid's origin the lowest
// row reaches, with room for one row when none shows.
float showSlots(ItemCellRow& cells, const std::vector<int>& ids) {
    // An id below kEmptySlot marks a locked slot, and the first one ends the open part. Other
    // negative ids are open slots with nothing in them, drawn below without an icon or a star.
    const auto locked = std::ranges::find_if(ids, [](int id) { return id < DataVI38W::kEmptySlot; });
    const auto open = static_cast<int>(locked - ids.begin());
    const Grid grid = gridFor(open);
    cells.switchOff();
    for (int i = 0; i < open; ++i) {
        const ItemOne* item = ids[i] >= 0 ? ItemDataMana::GetItem(ids[i]) : nullptr;
        // Both divisions are on whole numbers. With six columns slot 8 is in column 2 of row 1,
        // which puts it at 535 * 2 / 5 = 214 across and 110 down.
        const engine::Vec2 place(i % grid.columns, i / grid.columns);
        cells[i].node().setScale(grid.cellScale);
        cells[i].node().setPosition(
            {kGridSpan * place.x / static_cast<float>(grid.columns - 1), -grid.rowPitch * place.y});
        cells[i].ON_KirokuSkill(item ? item->sp() : nullptr,
                                item ? ItemGraphicData::GetStar(item->BLV) : nullptr);
    }
    // Rounds up, so 8 slots in six columns make 2 rows. The depth is then one pitch of 110 plus
    // half a cell, about 159 for cells 104 high.
    const int rows = std::max((open + grid.columns - 1) / grid.columns, 1);
    return grid.rowPitch * static_cast<float>(rows - 1) + cells[0].node().size().y / 2 * grid.cellScale;
}

// An update may have removed stages that the player had cleared.
void forgetVanishedStages() {
    auto& cleared = DataVIro59::inst->mapZukanList;
    // The ids are gathered first and erased afterwards, since erasing inside the loop would
    // invalidate its iterator. The save is requested only when something was removed.
    std::vector<int> vanished;
    for (const int id : cleared.value_ChangeNOT())
        if (!MapSelectMediator::GetMapZukanList().contains(id)) vanished.push_back(id);
    for (const int id : vanished)
        cleared.value_ChangeON().erase(id);
    if (!vanished.empty()) DataVIroSaveMana::DataSave59();
}

std::string outOf(std::size_t found, std::size_t all) {
    return std::to_string(found) + "/" + std::to_string(all);
}

} // namespace

void Option_KirokuWindow::Open() {
    forgetVanishedStages();
    // Dividing by the window's own world scale cancels it out, so the sword gets the length asked
    // for however the window is scaled. A length of 1.5 in a window at 0.5 needs a local scale of
    // 3.
    sordTF->setScale(GameDataMana::GetSordLen(false) / node().worldScale().x);
    showSlots(itemSlotList, DataVIro59::inst->soubiItemIDA_BestGame.value_ChangeNOT());
    endBelow(skillSlotList,
             showSlots(skillSlotList, DataVIro59::inst->soubiSkillIDA_BestGame.value_ChangeNOT()));
    showCollections();
    UpdNum();
    OpenBase([this] { BUTTON_Close(); });
}

// Rows that the best run did not fill leave no room under the last grid.
void Option_KirokuWindow::endBelow(ItemCellRow& cells, float depth) {
    constexpr float kUnderCells = 48;
    // The full height is noted once and restored before each measurement. Without that, each
    // opening would trim a window that had been trimmed already.
    if (tallest_ == 0) tallest_ = windowRTF->size().y;
    windowRTF->setSizeDelta({windowRTF->sizeDelta().x, tallest_});
    const engine::Node& grid = *cells[0].node().parent();
    // The grid and the window have different coordinates, so the lowest point goes through world
    // space into the window's own.
    const engine::Vec2 lowest = windowRTF->toWorld().inverse().point(grid.toWorld().point({0, -depth}));
    const float room = lowest.y - windowRTF->rect().min.y - kUnderCells;
    // If the cells end 148 above the lower edge, 48 stay free and the window loses 100. A negative
    // room counts as zero, so the window never grows beyond its full height.
    windowRTF->setSizeDelta({windowRTF->sizeDelta().x, tallest_ - std::max(room, 0.0f)});
}

void Option_KirokuWindow::showCollections() const {
    ItemDataMana& items = *ItemDataMana::inst;
    const DataVIro59& record = *DataVIro59::inst;
    const std::size_t itemKinds = items.GetAllItemNameHashList().size();
    const std::size_t skillKinds = items.GetAllSkillNameHashList().size();
    const std::size_t stageKinds = MapSelectMediator::GetMapZukanList().size();
    // The cleared stages were matched against the map's list in Open, so the first number cannot
    // exceed the second.
    values.stageKinds->setText(outOf(record.mapZukanList.value_ChangeNOT().size(), stageKinds));
    values.itemKinds->setText(outOf(items.GetOnceOrMoreHaveItemNameHashList().size(), itemKinds));
    values.itemLevels->setText(std::to_string(items.haveItem.GetOnceOrMoreHaveItemIDList().size()));
    values.skillKinds->setText(outOf(items.GetOnceOrMoreHaveSkillNameHashList().size(), skillKinds));
    values.skillLevels->setText(std::to_string(record.oneHaveSkill.value_ChangeNOT().size()));
}

void Option_KirokuWindow::UpdNum() const {
    values.bestLevel->setText(engine::toText(DataVI38W::AllBestLV()));
    values.gameOvers->setText(engine::toText(DataVIro38::inst->gameOverTiems.value()));
}

// Gathers frame time and rewrites the two numbers about twice a second. The time beyond the half
// second is dropped, which makes the interval slightly longer.
void Option_KirokuWindow::onFrame() {
    time_ += engine::deltaTime();
    if (time_ < kRefreshSeconds) return;
    time_ = 0;
    UpdNum();
}

void Option_KirokuWindow::BUTTON_Close() {
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}
