// A game that starts after another in the same process, as the driver's restarts and the tests' games do,
// starts as the first one did.
#include "engine/text/language.h"
#include "hero/bonuses/level_thresholds.h"
#include "save/player_state.h"
#include "support/game_test.h"

namespace {

using SecondGame = GameTest;

TEST_F(SecondGame, StartsWithNoQuitUnderway) {
    drive::Session& first = startOnMap("level-60");
    first.back();
    first.until("Button1");
    first.wait(1); // a box ignores presses until its text is complete
    first.click("Button1");
    first.wait(1);
    ASSERT_TRUE(first.hasQuit());

    drive::Session& second = startOnMap("level-60");
    second.wait(1);
    EXPECT_FALSE(second.hasQuit());
}

TEST_F(SecondGame, DrawsInTheLanguageThatItStartsIn) {
    start({.language = "ko"});
    EXPECT_EQ(engine::text::language(), "ko");
    start({.language = "ja"});
    EXPECT_EQ(engine::text::language(), "ja");
}

// The first game's battle began far below the second game's best level, which no battle has reached yet.
TEST_F(SecondGame, TellsOfALevelBonusFromItsOwnRecord) {
    startOnMap("first-win");
    MaxLVBunusMana::BattleStartData_NormalBattleType();
    startOnMap("first-win");
    DataVI38W::setAllBestLV(43);
    EXPECT_FALSE(MaxLVBunusMana::OpenAndHantei());
}

} // namespace
