// The bonus hub's row of towns, by touch: each icon opens its town of the history again.
#include "hero/hero_screen.h"
#include "hero/hub/bonus_hub.h"
#include "hero/status/status_window.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/second_record.h"
#include "support/game_test.h"
#include "support/screen_text.h"
#include "town/hub/town_hub.h"

namespace {

// Starts the game from a saved preset and reaches the hub through the status screen, the way a
// player does.
class BonusHub : public GameTest {
protected:
    explicit BonusHub(const char* preset = "level-250") : game(startOnMap(preset)) {}

    void openHub() {
        // Each click waits for its screen or button to be there first, because a click sent too
        // early would find nothing.
        game.until("Status");
        game.click("Status");
        game.until("StatusWindow");
        game.click("Bonus");
        game.until("BonusHub");
    }
    // Hands out the stored list itself and not a copy, so a test can change an entry before the
    // hub opens.
    static std::vector<int>& history() { return DataVIro59::inst->shopHistoryList.value_ChangeON(); }

    drive::Session& game;
};

// The fixture is built without arguments, so another preset needs a class of its own.
class TownFromTheHub : public BonusHub {
protected:
    TownFromTheHub() : BonusHub("at-arena") {}
};

TEST_F(BonusHub, ATownIconOpensThatTownOfTheHistory) {
    ASSERT_GE(history().size(), 2U);
    const int second = history()[1];
    openHub();
    EXPECT_TRUE(offers("Town0"));
    EXPECT_TRUE(offers("Town1"));
    // Icons are numbered from 0, so the number equal to the count is one past the last and must
    // not exist.
    EXPECT_FALSE(offers("Town" + std::to_string(history().size())));

    game.click("Town1");
    game.until("Town");
    EXPECT_EQ(LayerUI_Town::MapInfoUID, second);
}

TEST_F(TownFromTheHub, StandsInFrontOfTheStatusAndClosesBackToItButTheArenaLeavesBoth) {
    openHub();
    game.click("Town0");
    game.until("Town");
    EXPECT_EQ(drive::View::take().frontName(), "Town");
    game.back();
    game.until("StatusWindow", 1);

    game.click("Bonus");
    game.until("BonusHub");
    game.click("Town0");
    game.until("Town");
    // Leads from the town through the arena into a battle. The pause after each click leaves time
    // for the screen to change.
    for (const char* button : {"ArenaDoor", "SlimeArena", "Button1"}) {
        game.click(button);
        game.wait(2.5);
    }
    game.until("battle");
    // Entering the battle closes the hero screen beneath the town too, whereas going back returned
    // to it.
    EXPECT_FALSE(HeroEditMana::GetHeroEditMana->node().activeSelf());
}

TEST_F(BonusHub, AnEntryThatIsNoLongerATownShowsNoIconAndOpensNothing) {
    ASSERT_GE(history().size(), 2U);
    // The entry is changed before the hub is opened, since the icons are to reflect it from the
    // start.
    history()[0] = 0; // the first stage, never a town
    ASSERT_FALSE(MapSelectMediator::GetInfo(0)->isTown);
    openHub();
    EXPECT_FALSE(offers("Town0"));
    EXPECT_TRUE(offers("Town1"));

    // With no icon to press, the handler is called directly. The entry has to be refused there as
    // well, not just hidden.
    HeroEditMana::GetHeroEditMana->statMana->_StatBonusWindow->IcoOn(0);
    game.wait(0.5);
    EXPECT_EQ(drive::View::take().frontName(), "StatusWindow");
}

} // namespace
