// What a player leaves on the map in one process is found by the next, which enters through the title.
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/rules/reward_rules.h"
#include "map/map_facade.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "support/driver_process.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace {

const engine::Vec2 kAnywhere{0.5f, 0.7f};

class MapRestart : public GameTest {
protected:
    // Plays the commands on the preset in a process of its own, which saves into the folder, then
    // starts the game in this process on the same folder. That start names no preset, so what it
    // shows comes from the save. The tap leaves the title.
    drive::Session& restartAfter(const std::string& preset, const std::string& commands) {
        runDriver("--set debug.skipTitle=true --preset " + preset + " --data-dir '" + folder.path() + "'",
                  "until map\nwait 2\n" + commands);
        drive::Session& game = start({.dataFolder = folder.path()});
        game.tap(kAnywhere);
        return game;
    }

    TempFolder folder;
};

TEST_F(MapRestart, TheSameMapComesBack) {
    const auto nodesShown = [this](const std::string& options) {
        const std::string replies =
            runDriver(options + " --set debug.skipTitle=true --data-dir '" + folder.path() + "'",
                      "until map\nwait 2\nlook\n");
        std::vector<std::string> nodes;
        // Cuts out the text from a node's quoted name to its closing brace, so that two runs can
        // be compared as strings.
        for (auto at = replies.find("\"Node"); at != std::string::npos; at = replies.find("\"Node", at + 1))
            nodes.push_back(replies.substr(at, replies.find('}', at) - at));
        return nodes;
    };
    const std::vector<std::string> before = nodesShown("--preset level-60");
    ASSERT_FALSE(before.empty());
    // The second run gets another seed and no preset. Equal nodes show that the route comes from
    // the save and not from a new draw.
    EXPECT_EQ(nodesShown("--seed 99"), before);
}

TEST_F(MapRestart, AReleasedFogStaysReleased) {
    drive::Session& game =
        restartAfter("level-60", "click Node57\nuntil ReleaseForCoins\nclick ReleaseForCoins\nuntil Start\n");
    game.until("map");
    EXPECT_EQ(DataVI38W::GetKiriKaizyoCount(), 1);
    // In the first process this click led to ReleaseForCoins, now it leads straight to Start.
    game.click("Node57");
    game.until("Start");
}

TEST_F(MapRestart, AFirstGameOverThatWasQuitPlaysAgainWithoutASecondGift) {
    const auto owned = [](int id) { return ItemDataMana::inst->haveItem.GetCurrentHaveItemTimes(id); };
    const std::string turnPage = "until GameOver\ntap 0.5 0.5\n";
    drive::Session& game = restartAfter(
        "first-win", "click Node1\nuntil StagePreview\nclick Start\nuntil Tutorial\ntap 0.5 0.5\n"
                     "until battle\nwatch end\n" +
                         turnPage + turnPage + "until GameOver\n");

    // The gift asks for no save of its own. This is the case where a login's save took it along.
    game.until("GameOver");
    GameConst_Item::HatuSibou();

    constexpr int kLogoAndPages = 6;
    for (int i = 0; i < kLogoAndPages; ++i) {
        game.until("GameOver");
        game.tap(kAnywhere);
    }
    game.until("map");
    EXPECT_EQ(owned(ItemIDC::冒険者の剣), 1);
    EXPECT_EQ(owned(ItemIDC::見習い勇者のマント), 1);
    // Both processes have shown pages of this game over, yet the loss is counted once, and the
    // gift that was given by hand above is not given again.
    EXPECT_EQ(DataVIro38::inst->gameOverTiems.value(), 1);
    EXPECT_EQ(MapSelectMediator::GetAllClearTimes(), 0);
}

} // namespace
