/*
 * Fills and opens a window of the item kinds and treasure boxes that a stage offers. Open() takes
 * the stage from the map node, gathers its kinds without repeats and lays one cell for each in a
 * grid whose density depends on their number; each cell is also told whether the player knows its
 * kind. The boxes come from the composed battle instead, in the order of its reward list. Close()
 * turns off the window and both rows of cells, ready for the next stage.
 */
#include "town/preview/obtainable_items.h"

#include "data/enemies/battle_data.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/rules/reward_slot.h"
#include "map/map_facade.h"
#include "map/route/definitions.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"

#include <algorithm>
#include <limits>

namespace {

// The more kinds there are, the smaller their cells, so that the grid keeps its size.
struct Grid {
    std::size_t mostKinds;
    float cellScale;
    std::size_t columns;
    float stepX;
    float stepY;
    float pictureScale;
    float lift;
};

// Rows must stay sorted from few kinds to many, since fillGrid() searches them by mostKinds. The
// last limit is the largest size there is, so the search cannot run off the end.
constexpr Grid kGrids[] = {
    {19, 1, 7, 92.2f, -92.2f, 1, 0},
    {24, 0.85f, 8, 79.7f, -82, 1, 0},
    {36, 0.7f, 9, 69.8f, -68, 1.1f, 0},
    {40, 0.65f, 10, 62, -68, 1.15f, 0},
    {55, 0.565f, 11, 55.8f, -55.8f, 1.2f, 10},
    {std::numeric_limits<std::size_t>::max(), 0.53f, 12, 50.8f, -46.5f, 1.2f, 20},
};

// Broken rings vanish with each run, so past this best level the player is taken to have had one.
constexpr int kLastLevelWithoutRing = 4;

// The first level met stands for its kind.
ItemList obtainableKinds(const MRS_Map_DatabaseOne& stage) {
    ItemList kinds;
    const auto add = [&kinds](const ItemOne* item) {
        if (std::ranges::find(kinds, item->NameHash, &ItemOne::NameHash) == kinds.end())
            kinds.push_back(item);
    };
    for (const auto& [level, items] : stage.GetOKBoxLVItemListDict())
        std::ranges::for_each(items, add);
    // The rings are added for any stage, after its own items. They pass the same check, so a stage
    // that already lists one still shows it once.
    add(ItemDataMana::GetItem(ItemIDC::壊れかけリング));
    add(ItemDataMana::GetItem(ItemIDC::通常リング));
    return kinds;
}

bool isKnown(const ItemOne& kind) {
    if (kind.ItemID == ItemIDC::壊れかけリング)
        return DataVI38W::GetSkillRingBrokenTimes() > 0 || DataVI38W::AllBestLV() > kLastLevelWithoutRing;
    if (kind.ItemID == ItemIDC::通常リング) return DataVI38W::GetSkillRingTimes() > 0;
    return ItemDataMana::inst->GetOnceOrMoreHaveItemNameHashList().contains(kind.NameHash);
}

void fillGrid(ItemCellRow& cells, const ItemList& kinds) {
    // Picks the first row with room for the kinds: 19 of them take the row of 7 columns, 20 the
    // next one, with 8.
    const Grid& grid = *std::ranges::lower_bound(kGrids, kinds.size(), {}, &Grid::mostKinds);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Both are whole-number operations: with 8 columns, cell 10 lands in column 2 of row 1,
        // which is at 159.4, -82.
        const engine::Vec2 place(i % grid.columns, i / grid.columns);
        cells[i].node().setScale(grid.cellScale);
        cells[i].node().setPosition({place.x * grid.stepX, place.y * grid.stepY + grid.lift});
        cells[i].Kanou_Item(kinds[i]->sp(), grid.pictureScale, isKnown(*kinds[i]));
    }
}

} // namespace

void MapKakuninItemKanouWindow::Open(const MapInfoOne_OPD& info, const BattleData_OnPlayerData& mapData) {
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    fillGrid(ItemSlotList, obtainableKinds(*info.mapDO));
    std::size_t cell = 0;
    for (const GetBattleReward* box : mapData.getBattleRewardList)
        TBoxSlotList[cell++].Kanou_TBox(box->GetSP(), box->displayKakuritu_s, box->TreasureBoxLV);
    OpenBase([this] { BUTTON_close(); });
}

void MapKakuninItemKanouWindow::Close() {
    node().setActive(false);
    ItemSlotList.switchOff();
    TBoxSlotList.switchOff();
}

void MapKakuninItemKanouWindow::BUTTON_close() {
    AudioMana_Sound::Sound_System_Click();
    Close();
}
