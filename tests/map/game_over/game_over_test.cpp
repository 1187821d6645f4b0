/*
 * Plays the game over pages in a driven game, from the loss to the start of the next run. The
 * fixture puts a prepared state on the map, starts a loss and taps through the pages. The tests
 * then read the save and the buttons on screen for what the loss gave, took or kept. The helpers
 * wait for the game to report GameOver before each tap, because a tap that comes too early turns
 * no page.
 */
#include "battle/battle_screen.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "map/game_over/game_over.h"
#include "map/map_facade.h"
#include "map/screen/entry_events.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/play_events.h"
#include "save/player_state.h"
#include "shell/widgets/cycling_dots.h"
#include "support/game_test.h"

using DataVI38W::GetItemEXP;
using DataVI38W::ItemEXPType;

namespace {

const engine::Vec2 kAnywhere{0.5f, 0.1f};

class GameOverTest : public GameTest {
protected:
    void begin(std::string_view preset) { game = &startOnMap(preset); }
    // A short run, by a player who once got as far as `bestLevel`.
    void beginAsVeteran(int bestLevel) {
        // The preset comes first, since the best level is written on top of the game that it
        // starts.
        begin("second-run");
        DataVI38W::setAllBestLV(bestLevel);
        GameDataMana::StatUPDSetItemDataAndMaxLVBunus(false);
    }

    void lose() {
        PlayDataManaAllMediator::GameOverData(0);
        MapSelectMediator::MapSelectSceneStart(BattleEndType::NormalBattle_GameOver);
    }
    void turnPages(int count) {
        for (int i = 0; i < count; ++i) {
            game->until("GameOver");
            game->tap(kAnywhere);
        }
    }
    void loseUpToTheChoices() {
        lose();
        turnPages(2);
        game->until("GameOver");
    }
    void waitForTheNewRun() {
        game->waitFor("a new run", [] { return MapSelectMediator::GetAllClearTimes() == 0; });
    }

    static double waitingExperience() { return DataVI38W::getKiroku(DataVI38W::Kiroku::RunCoinsEarned); }
    static bool shows(std::string_view button) { return drive::View::take().button(button); }

    drive::Session* game = nullptr;
};

TEST_F(GameOverTest, TheFirstCannotBeHurriedAndGivesItsGiftOnce) {
    const auto swords = [] {
        return ItemDataMana::inst->haveItem.GetCurrentHaveItemTimes(ItemIDC::冒険者の剣);
    };
    begin("first-win");
    lose();
    turnPages(1);
    // Ten quick taps must not skip ahead, so the gift of a later page is not there yet. With the
    // one counted tap before and the five after, the first game over takes six.
    for (int i = 0; i < 10; ++i) {
        game->tap(kAnywhere);
        game->wait(0.1);
    }
    EXPECT_EQ(swords(), 0);

    turnPages(4);
    EXPECT_GT(DataVIro38::inst->coin(), 0);
    turnPages(1);
    waitForTheNewRun();
    EXPECT_EQ(swords(), 1);
    EXPECT_EQ(DataVIro38::inst->coin(), 0);
}

TEST_F(GameOverTest, TheTapThatClosesABoxNeitherStartsNorTurnsThePages) {
    const auto answerNoToTheQuitBox = [this] {
        game->back();
        game->until("MessageBox");
        game->click("Button2");
        game->wait(1);
    };
    beginAsVeteran(60);
    lose();
    game->until("GameOver");
    answerNoToTheQuitBox();
    EXPECT_TRUE(MapSelectAllEventMana::inst->mapSelectGameOverMana->awaitsFirstTap());

    turnPages(1);
    game->until("GameOver");
    answerNoToTheQuitBox();
    // The click on the box's button must not have turned the page, so Next is still absent and one
    // more tap brings it.
    EXPECT_FALSE(shows("Next"));
    turnPages(1);
    game->until("GameOver");
    EXPECT_TRUE(shows("Next"));
}

TEST_F(GameOverTest, TheExperienceWaitsInTheSaveUntilOneItemTakesIt) {
    beginAsVeteran(60);
    DataVI38W::SetItemEXP(ItemEXPType::Kage1, 1e20);
    const double earned = waitingExperience();
    const double crystal = GetItemEXP(ItemEXPType::Gold);
    loseUpToTheChoices();
    game->click("Next");
    // Next leads nowhere while no item is chosen, so the button is still there.
    EXPECT_TRUE(shows("Next"));

    game->click("ShadowSword1"); // at its last level
    game->wait(1);
    EXPECT_EQ(waitingExperience(), earned);

    game->click("GoldCrystal");
    // The second click finds nothing left to take: the crystal rises by what was earned once, not
    // twice.
    game->click("GoldCrystal");
    EXPECT_EQ(GetItemEXP(ItemEXPType::Gold), crystal + earned);
    EXPECT_EQ(waitingExperience(), 0);
}

TEST_F(GameOverTest, BooksRaiseTheStartBeyondItsCapAsFarAsTheStockGoes) {
    beginAsVeteran(250);
    DataVI38W::SetOtherItem(ItemEXPType::FirstBook, 2);
    loseUpToTheChoices();
    game->click("ShadowSword1");
    game->click("Next");
    game->until("StartLevel");
    game->click("LevelDown");
    // Six presses of each ask for more than there is. The levels stop at 25 and the books at the
    // two in stock, worth 3 levels each, which makes 31.
    for (int i = 0; i < 6; ++i) {
        game->click("LevelUp");
        game->click("BookUp");
    }
    game->click("StartRun");
    waitForTheNewRun();
    EXPECT_EQ(DataVIro38::inst->firstAddLV.value(), 25 + 2 * 3);
    EXPECT_EQ(FirstBookMana::GetFirstBook(), 0);
}

TEST_F(GameOverTest, TheLastBooksLevelsEndEvenWhenThereIsNothingToChoose) {
    begin("second-run");
    DataVIro38::inst->firstAddLV.setValue(3);
    ItemDataMana::inst->haveItem.Puls1HaveItemData(ItemIDC::力の石, 1, false);
    loseUpToTheChoices();
    game->click("ShadowSword1");
    game->click("Next");
    // No start level is offered here, so the run begins straight after the items, and the 3 levels
    // set above must still be dropped.
    waitForTheNewRun();
    EXPECT_EQ(DataVIro38::inst->firstAddLV.value(), 0);
}

// Each step shows the count that was next: the prompt starts with none, the pages' indicator with one.
TEST(CyclingDots, EachStepShowsTheNextCountAndThreeAreFollowedByTheFewest) {
    for (const auto& [fewest, shown] :
         {std::pair{std::size_t{0}, std::vector<std::string_view>{"", ".", "..", "...", ""}},
          {std::size_t{1}, {".", "..", "...", "."}}}) {
        CyclingDots dots(0.3f, fewest);
        // A step falls due after 0.3 seconds, so 0.29 changes nothing.
        EXPECT_FALSE(dots.advance(0.29f));
        for (const std::string_view text : shown) {
            EXPECT_TRUE(dots.advance(0.3f));
            EXPECT_EQ(dots.text(), text) << fewest;
        }
    }
}

} // namespace
