/*
 * Opens the preview of a stage on the map and checks what may stand between the player and the
 * battle: fog that has to be paid for, the reminder of empty equipment slots, and notices of
 * danger or hints. The preview opens as a task, so a test starts it and then lets the session run
 * until the expected window is there. Stages are mostly looked up by what a test needs of them,
 * not by fixed numbers. Each test starts from a preset whose progress makes its case possible.
 */
#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "engine/scene/node.h"
#include "map/map_facade.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "support/screen_text.h"
#include "town/preview/fog_panel.h"
#include "town/preview/obtainable_items.h"
#include "town/preview/stage_preview.h"

namespace {

class StagePreview : public GameTest {
protected:
    static MapKakuninWindow& preview() { return PopWindowMana::GetMapKakuninWindowClass(); }
    static bool isFogShowing() { return preview().mapselectKiri->node().activeInTree(); }
    // Only starts the task that opens the window; a caller has to let the game run before it looks
    // at the result.
    static void open(int node) { engine::spawn(preview(), preview().open(node)); }

    // Tries the ids from 0 until the map has no more, so it relies on ids without gaps. Towns are
    // passed over, and a preset without a fitting stage throws instead of returning a wrong id.
    static int firstNode(const engine::Callback<bool(const MapInfoOne_OPD&)>& wanted) {
        int id = 0;
        while (const MapInfoOne_OPD* node = MapSelectMediator::GetInfo(id)) {
            if (!node->isTown && wanted(*node)) return id;
            ++id;
        }
        throw std::runtime_error("no node fits");
    }
    static int nextFoggedNode() { return firstNode(&MapKakunin_Kiri::covers); }
};

TEST_F(StagePreview, FogCostsMoreWithEachRelease) {
    startOnMap("first-win");
    int node = 100;
    // Each price is read before the next release: 100 with none released, 15000 after seven. The
    // node numbers only have to differ, so that each release counts as a new one.
    for (const double price : {100, 300, 1000, 2000, 3000, 5000, 10000, 15000}) {
        EXPECT_EQ(MapKakunin_Kiri::CoinCost(), price);
        DataVI38W::SetKiriKaizyo(node++);
    }
}

TEST_F(StagePreview, FogBarsTheBattleUntilItIsPaidForOnce) {
    drive::Session& game = startOnMap("level-60");
    const int node = nextFoggedNode();
    const auto used = [] { return DataVI38W::getKiroku(DataVI38W::Kiroku::RunCoinsUsed); };
    // All crystals are spent first, so the attempt to pay with them below must fail.
    while (DataVI38W::IsCrystal(1))
        DataVI38W::UseCrystal(1);
    const double before = used();

    open(node);
    game.until("StagePreview");
    game.click("ReleaseForCrystals");
    game.wait(0.5);
    EXPECT_TRUE(isFogShowing());
    // until() throws when its time runs out; here that is the wanted result, as the fog keeps the
    // start button away.
    EXPECT_THROW(game.until("Start", 0.5), std::exception);

    game.click("ReleaseForCoins");
    EXPECT_FALSE(isFogShowing());
    game.until("Start");
    // 100 is the price of a first release. The difference is taken because the preset may have
    // used coins before.
    EXPECT_EQ(used() - before, 100);
    EXPECT_TRUE(DataVI38W::IsKiriKaizyo(node));
}

// The items button has no task to end: a battle that cannot be composed twice is logged, and nothing opens.
TEST_F(StagePreview, TheItemsButtonLogsABattleThatCannotBeComposedAndLeavesTheWindowsAsTheyAre) {
    drive::Session& game = startOnMap("first-win");
    constexpr int kNoSuchNode = 99999;
    open(kNoSuchNode);
    game.wait(0.5);
    // The opening ends with the fault, as a task does.
    LogCapture::expectEscapedException();
    ASSERT_FALSE(preview().node().activeInTree());

    // Made after the failed opening, so it holds only the errors of the button.
    const LogCapture log;
    EXPECT_NO_THROW(preview().BUTTON_ItemKakunin());
    EXPECT_EQ(log.errors.size(), 2U);
    EXPECT_TRUE(log.contains("エラー:MapKakuninWindow.BUTTON_ItemKakunin"));
    EXPECT_FALSE(preview().node().activeInTree());
    EXPECT_FALSE(PopWindowMana::GetMapKakuninItemKanouWindowClass().node().activeInTree());
    // Declares the errors logged up to here as expected; without this the fixture would still hold
    // the old number.
    expectedErrors = engine::log::errorCount();
}

TEST_F(StagePreview, TheEquipmentReminderReturnsUntilItIsSilenced) {
    drive::Session& game = startOnMap("second-run");
    // Empties every open slot, since the reminder needs an empty slot as well as a new item.
    for (int slot = 0; DataVI38W::IsUnlockSlot(slot); ++slot)
        DataVI38W::SetEquipItem(slot, DataVI38W::kEmptySlot);
    ASSERT_TRUE(ItemDataMana::inst->IsEmptySlotAndNewItem());

    // Button2 lets the reminder come again and Button1 silences it. The second pass proves the
    // first, for it waits for the box again; the third opening must go straight to the preview.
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

TEST_F(StagePreview, AFreshStageMayFirstWarnOfDangerOrGiveAHint) {
    drive::Session& game = startOnMap("two-wins");
    // The warning needs a hard stage that was never played. One under fog is left out, because the
    // fog would change what opens.
    const int hard = firstNode([](const MapInfoOne_OPD& node) {
        using enum TENum::MapBonusType;
        const auto type = node.groupOPD->mapBonusType;
        return (type == Hard1 || type == Hard2) && node.playTimes() == 0 && !MapKakunin_Kiri::covers(node);
    });
    const int third = firstNode([](const MapInfoOne_OPD& node) { return node.GetMapBaseLV() == 3; });
    const int played = firstNode([](const MapInfoOne_OPD& node) { return node.playTimes() > 0; });

    struct Case {
        int node;
        bool warns;
        bool hints;
    };
    for (const auto& [node, warns, hints] :
         {Case{hard, true, false}, Case{third, false, true}, Case{played, false, false}}) {
        SCOPED_TRACE(node);
        open(node);
        game.wait(1);
        EXPECT_EQ(shows(L::Main("危険")), warns);
        EXPECT_EQ(shows(L::Main("ヒント")), hints);
        // The preview waits for the notice to be closed.
        EXPECT_NE(preview().node().activeInTree(), PopWindowMana::IsCommonPopWindowOpen());
        // Taps until no notice is left, however many taps that takes; with no notice the loop does
        // nothing.
        while (PopWindowMana::IsCommonPopWindowOpen())
            game.tap({0.5f, 0.5f});
        game.until("StagePreview", 1);
        game.back();
    }
}

} // namespace
