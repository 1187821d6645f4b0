/*
 * Plays the result screens of a won stage and of the slime arena, and reads back their texts,
 * places and scales. One helper ends a stage at once and swaps in chosen rewards, and the other
 * ends the arena with a chosen score. Both wait for the map first, so a test that wins again must
 * leave the result screen before it does.
 */
#include "battle/hud/header.h"
#include "battle/modes/normal_battle.h"
#include "battle/modes/slime_arena.h"
#include "battle/results/arena_result.h"
#include "battle/results/clear_summary.h"
#include "battle/results/clear_window.h"
#include "battle/results/slime_heap.h"
#include "data/constants.h"
#include "hero/skills/new_skill_window.h"
#include "save/player_state.h"
#include "shell/screens/transitions.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "support/window_test.h"

using ItemGraphicData::SlotRingType;
using Rewards = std::vector<GetKakuteiReward>;

namespace {

class Results : public ItemWindowTest {
protected:
    static MainBattleMana_NormalType& battle() { return *MainBattleMana_NormalType::inst; }
    static StageClearUI_InfoMatme& summary() { return *battle().battleMainUI->stageClearUI->infoMatme; }

    // Wins a battle with 40 hit points of 100, and has the result show these rewards in place of its own.
    void win(const Rewards& rewards) {
        game->until("map");
        SceneTransitonMana::MapSelectScene_BattleScene(0);
        game->until("battle");
        battle().HP = 40;
        battle().HPM = 100;
        battle().BattleClearON();
        // The cast writes into the keeper's own list, which is handed out as const. This has to
        // come after BattleClearON, so that the battle's own rewards do not replace these, and
        // before more frames run, so that the window shows them.
        const_cast<Rewards&>(battle().itemClass.GetItemList()) = rewards;
        game->until("StageClear");
    }

    SlimeTougizyouTypeClearUI& endArenaWith(int score) {
        game->until("map");
        SceneTransitonMana::MapSelectScene_BattleScene(TConst::Tougizyou_Slime_MapInfoUID);
        game->until("battle");
        auto& arena = *MainBattleMana_SlimeTougizyouType::inst;
        // The score is the count of dead enemies, so it is set before the arena is cleared.
        arena.enemyDeadTimes = score;
        arena.Debug_Clear();
        game->until("ArenaResult");
        return *arena.battleMainUI->_SlimeTougizyouTypeClearUI;
    }

    // Takes a fresh snapshot of the screen on each call. A button of that name must be on it.
    static engine::Rect placeOf(std::string_view name) { return drive::View::take().button(name)->rect; }
};

TEST_F(Results, BoxesAddTheirBonusesWhichThenCountIn) {
    win({{.coin = 20},
         {.item = gear()},
         {.isFirstBonus = true, .hp = 75},
         {.isOtherBonus = true, .coin = 10}});
    game->back();
    game->wait(2.6);
    // Only the first box's 20 coins are in so far. The bonus of 10 joins them by the time Next
    // appears, and the sum is still written apart from the old amount.
    EXPECT_EQ(summary().coinText->plainText(), "0 +20");
    EXPECT_FALSE(offers("Next"));

    game->until("Next");
    EXPECT_TRUE(shows("First-Clear Bonus/Bonus Quest"));
    EXPECT_EQ(summary().coinText->plainText(), "0 +30");
    EXPECT_EQ(summary().currentHPHPMText->plainText(), "40/100 +75");
    game->wait(2.6);
    EXPECT_EQ(summary().coinText->plainText(), "30");
    // 40 and 75 would make 115, but the hit points stop at their maximum of 100, which also fills
    // the gauge to a scale of exactly 1.
    EXPECT_TRUE(summary().currentHPHPMText->plainText().starts_with("100/100 "));
    EXPECT_EQ(summary().hpGaugeTF->scale().x, 1);
    press("Next");

    win({});
    game->until("Next", 0.5);
    EXPECT_TRUE(shows("Nothing found"));
    EXPECT_FALSE(shows("First-Clear Bonus"));
    EXPECT_EQ(summary().coinText->plainText(), "0");
}

TEST_F(Results, BonusesFillRowsOfTheirOwnDownToALastOneThatCanBeDraggedIntoView) {
    Rewards rewards(7, {.item = gear()});
    // Cells 0 to 6 are gear and 7 to 17 are bonuses. Rows hold five, so the gear leaves its second
    // row unfinished, and the bonuses begin new rows at 7, 12 and 17.
    rewards.resize(18, {.isFirstBonus = true, .item = skill(2)});
    win(rewards);
    EXPECT_FLOAT_EQ(placeOf("Cell7").min.x, placeOf("Cell0").min.x);
    EXPECT_FLOAT_EQ(placeOf("Cell12").min.x, placeOf("Cell0").min.x);
    // Places on the screen grow downward, unlike the node positions in the next test, which fall
    // below zero.
    EXPECT_GT(placeOf("Cell7").min.y, placeOf("Cell6").max.y);

    game->until("Next");
    // Cell 17 stands alone in the last row, out of reach until the list is dragged up.
    EXPECT_FALSE(offers("Cell17"));
    game->drag({0.5f, 0.7f}, {0.5f, 0.4f}, 0.4);
    game->wait(1);
    press("Cell17");
    game->until("ItemDetail");
    EXPECT_TRUE(shows(skill(2)->GetDisplayName()));
}

// The list's title takes the top 42; the first-clear heading, 40 high, comes under the boxes won in the
// fight, flush with their row, and its rewards start a row of their own.
TEST_F(Results, TheFirstClearHeadingSitsAtItsDesignedHeight) {
    struct Case {
        int wonInFight;
        float heading;
        float firstBonusTop;
    };
    // With nothing won in the fight, the heading lies right under the title at -42 and its rewards
    // 40 lower, at -82. Three boxes fill one row, 125 high with its gap, so the heading moves to
    // -167 and the rewards to -207.
    for (const Case& c : {Case{0, -42, -82}, Case{3, -167, -207}}) {
        SCOPED_TRACE(c.wonInFight);
        Rewards rewards(static_cast<std::size_t>(c.wonInFight), {.item = gear()});
        rewards.resize(rewards.size() + 2, {.isFirstBonus = true, .coin = 5});
        win(rewards);
        const StageClearUI& window = *battle().battleMainUI->stageClearUI;
        const auto cellTop = [&window](std::size_t i) {
            return window.getItemList_uiSclorll->GetOneList()[i]->node().position();
        };
        EXPECT_FLOAT_EQ(window.getItemList_FirstBonusLabelTest->node().position().y, c.heading);
        const auto first = static_cast<std::size_t>(c.wonInFight);
        EXPECT_FLOAT_EQ(cellTop(first).y, c.firstBonusTop);
        EXPECT_FLOAT_EQ(cellTop(first).x, cellTop(0).x);
        // With no box from the fight, cell 0 is itself the first bonus and lies under the heading,
        // so the title's offset holds only for the other case.
        if (first > 0) {
            EXPECT_FLOAT_EQ(cellTop(0).y, -42);
        }
        game->until("Next");
        press("Next");
    }
}

TEST_F(Results, GoingOnAnnouncesRingsOnlyToBeginnersAndThenOffersSkills) {
    const Rewards rewards{{.item = skill(2)},
                          {.slot = SlotRingType::通常リング},
                          {.item = gear()},
                          {.slot = SlotRingType::壊れかけリング}};
    // Level 25 is the last at which rings are announced, one window for each of the two. At 26 the
    // skill is offered straight away.
    for (const auto& [bestLevel, ringWindows] : {std::pair{25, 2}, {26, 0}}) {
        DataVI38W::setAllBestLV(bestLevel);
        win(rewards);
        press("Next");
        for (int i = 0; i < ringWindows; ++i) {
            ASSERT_EQ(frontWindow(), "ItemDetail");
            press("Close");
        }
        // The skill comes first in the rewards, yet its window waits until the ring windows are
        // closed.
        ASSERT_EQ(frontWindow(), "NewSkill");
        EXPECT_EQ(PopWindowMediator::GetSkillChangeWindowClass().skill(), skill(2));

        const std::vector<int>& slots = DataVI38W::GetCurrentSkillList();
        const auto empty = std::ranges::find(slots, DataVI38W::kEmptySlot) - slots.begin();
        // When no slot is empty, the search ends at the size of the list, and the skill is sold
        // instead. Either way the offer must be settled before the map returns.
        press(empty < std::ssize(slots) ? "Slot" + std::to_string(empty) : "Sell");
        game->until("map", 10);
    }
}

TEST_F(Results, TheArenaHeapsUpItsScoreAndHailsOnlyTheBest) {
    struct Case {
        int score;
        int heaped;
        bool isBest;
    };
    // The runs share one record, so their order matters: 250 sets it, 3 and 0 fall short, and the
    // last 250 only equals it but is hailed again. The heap stops at 133 however high the score.
    for (const Case run : {Case{250, 133, true}, {3, 3, false}, {0, 0, false}, {250, 133, true}}) {
        SlimeTougizyouTypeClearUI& result = endArenaWith(run.score);
        game->back();
        game->until("Next", 4.5);
        game->wait(0.4);
        EXPECT_EQ(result.enedeadtimesText->text(), std::to_string(run.score));
        // The last few of a great many may not get their turn to fall.
        const int tolerance = run.heaped / 20;
        // For 133 the tolerance is 6, while for 3 and 0 it comes to 0, so small heaps must match
        // exactly.
        EXPECT_NEAR(result.heap->size(), run.heaped, tolerance);
        EXPECT_EQ(result.newRecord->scale().y == 1, run.isBest) << run.score;
        game->click("Next");
        game->until("Ranking");
        game->back();
    }
}

} // namespace
