#include "data/items/item_catalog.h"
#include "engine/scene/node.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "town/preview/fog_panel.h"
#include "town/preview/stage_preview.h"

namespace {

class StagePreview : public GameTest {
protected:
    static MapKakuninWindow& preview() { return PopWindowMana::GetMapKakuninWindowClass(); }
    static bool isFogShowing() { return preview().mapselectKiri->node().activeInTree(); }
    static void open(int node) { engine::spawn(preview(), preview().open(node)); }

    static int nextFoggedNode() {
        int id = 0;
        while (const MapInfoOne_OPD* node = MapSelectMediator::GetInfo(id)) {
            if (!node->isTown && MapKakunin_Kiri::covers(*node)) return id;
            ++id;
        }
        throw std::runtime_error("no node is in fog");
    }
};

TEST_F(StagePreview, FogCostsMoreWithEachRelease) {
    startOnMap("first-win");
    int node = 100;
    for (const double price : {100, 300, 1000, 2000, 3000, 5000, 10000, 15000}) {
        EXPECT_EQ(MapKakunin_Kiri::CoinCost(), price);
        DataVI38W::SetKiriKaizyo(node++);
    }
}

TEST_F(StagePreview, FogBarsTheBattleUntilItIsPaidForOnce) {
    drive::Session& game = startOnMap("level-60");
    const int node = nextFoggedNode();
    const auto used = [] { return DataVI38W::getKiroku(DataVI38W::Kiroku::RunCoinsUsed); };
    while (DataVI38W::IsCrystal(1))
        DataVI38W::UseCrystal(1);
    const double before = used();

    open(node);
    game.until("StagePreview");
    game.click("ReleaseForCrystals");
    game.wait(0.5);
    EXPECT_TRUE(isFogShowing());
    EXPECT_THROW(game.until("Start", 0.5), std::exception);

    game.click("ReleaseForCoins");
    EXPECT_FALSE(isFogShowing());
    game.until("Start");
    EXPECT_EQ(used() - before, 100);
    EXPECT_TRUE(DataVI38W::IsKiriKaizyo(node));
}

TEST_F(StagePreview, TheEquipmentReminderReturnsUntilItIsSilenced) {
    drive::Session& game = startOnMap("second-run");
    for (int slot = 0; DataVI38W::IsUnlockSlot(slot); ++slot)
        DataVI38W::SetEquipItem(slot, DataVI38W::kEmptySlot);
    ASSERT_TRUE(ItemDataMana::inst->IsEmptySlotAndNewItem());

    for (const char* answer : {"Button2", "Button1"}) {
        open(1);
        game.until("MessageBox", 1);
        game.wait(3);
        game.click(answer);
        game.until("StagePreview", 1);
        game.back();
    }
    open(1);
    game.until("StagePreview", 1);
    EXPECT_FALSE(PopWindowMana::IsCommonPopWindowOpen());
}

} // namespace
