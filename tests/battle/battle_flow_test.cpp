// Whole battles in the real game.
#include "battle/enemies/enemy_pool.h"
#include "battle/hud/header.h"
#include "battle/modes/dispatcher.h"
#include "battle/modes/normal_battle.h"
#include "battle/modes/slime_arena.h"
#include "battle/stage/guarded_sword.h"
#include "battle/staging/common_staging.h"
#include "battle/tutorial/battle_tutorial.h"
#include "data/constants.h"
#include "data/enemies/battle_data.h"
#include "drive/game_state.h"
#include "engine/render/renderer.h"
#include "engine/ui/group.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "shell/camera/battle_camera.h"
#include "shell/screens/fader.h"
#include "shell/screens/transitions.h"
#include "shell/screens/tutorials.h"
#include "support/online_test.h"
#include "theme/layers.h"

using Common = MainBattleMana_CommonType;
using drive::GameState;

namespace {

// The brightest channel of the frame's rows between those shares of its height, from the top.
int brightest(const engine::Picture& frame, float from, float to) {
    const auto row = [&frame](float share) {
        return static_cast<int>(share * static_cast<float>(frame.height));
    };
    int found = 0;
    const auto width = static_cast<std::size_t>(frame.width);
    for (int y = row(from); y < row(to); ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            // A pixel takes four values, of which the first three are compared and the fourth is
            // left out.
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            found = std::max(
                {found, int{frame.pixels[at]}, int{frame.pixels[at + 1]}, int{frame.pixels[at + 2]}});
        }
    }
    return found;
}

// Runs until the fade into the battle is over, and draws every frame from then on.
engine::Renderer& untilTheFadeIsOver(drive::Session& game) {
    // The fader's node turns inactive when the fade has ended. Before that, a dark frame could be
    // the fade's doing and would prove nothing about the battle's own picture.
    game.waitFor(
        "the fade", [] { return !SceneTransitonAnimeMana::inst->node().activeSelf(); }, 5);
    return game.drawEveryFrame();
}

// Where the header and the gauges are, under the banner ad, and how bright black may be.
constexpr float kHeaderTop = 0.08f;
constexpr float kHeaderBottom = 0.22f;
constexpr int kDark = 8;

// Starts each test on the map and holds the running session. The helpers enter a battle by its map
// id, and those that fight return once the battle screen is reached.
class BattleFlow : public GameTest {
protected:
    void SetUp() override { game = &startOnMap(""); }

    void enter(int MapInfoUID) { SceneTransitonMana::MapSelectScene_BattleScene(MapInfoUID); }
    void skipTutorials() { DataVI38W::setAllBestLV(4); }
    void fight(int MapInfoUID) {
        skipTutorials();
        enter(MapInfoUID);
        game->until("battle");
    }
    // Skips the nodes before it.
    void fightOnNode(int MapInfoUID) {
        // For node 2 this enters battles 0 and 1, leaves each by the debug exit and waits for the
        // map, and then stays in battle 2.
        for (int id = 0; id < MapInfoUID; ++id) {
            fight(id);
            normal().Debug_DirectMapSelect();
            game->until("map");
        }
        fight(MapInfoUID);
    }
    void slayUntil(std::string_view what, const engine::Callback<bool()>& condition) {
        // The kills come before the question on each poll, so enemies of later waves fall too, and
        // a condition brought about by the last kill is seen in the same poll.
        game->waitFor(what, [&] {
            for (EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyOneList_LifeOn())
                enemy->Dead();
            return condition();
        });
    }
    static MainBattleMana_NormalType& normal() { return *MainBattleMana_NormalType::inst; }
    static bool isPaused() { return BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause(); }

    drive::Session* game = nullptr;
};

TEST_F(BattleFlow, TheTutorialHoldsTheFirstBattleForFourTapsAndThenAnIdlePlayerLoses) {
    enter(0);
    // Seven taps are sent and four may count. If an impatient one counted, the balloons would run
    // out early and a later wait for the tutorial would fail.
    for (int tap = 1; tap <= 4; ++tap) {
        game->until("Tutorial");
        ASSERT_TRUE(isPaused());
        game->tap({0.5f, 0.5f});
        // An impatient second tap, while the balloon changes, counts for nothing.
        if (tap > 1) game->tap({0.5f, 0.5f});
    }
    game->until("battle", 3);

    game->waitFor("the game over", Common::IsGameOverNow, 300);
    EXPECT_EQ(GameState::read().battlesLost, 1);
    EXPECT_EQ(GameState::read().hp, 0);
    // The two waits bracket the exit: the battle screen is still up 6.4 seconds after the game
    // over, with its interface faded out, and is gone 0.3 seconds later.
    game->wait(6.4);
    EXPECT_EQ(normal().battleMainUI->node().get<engine::Group>()->alpha, 0) << "nothing stays lit";
    EXPECT_EQ(drive::View::take().screenName(), "battle");
    game->wait(0.3);
    EXPECT_NE(drive::View::take().screenName(), "battle");
}

TEST_F(BattleFlow, TheAttackBalloonStandsAFixedWayRightOfTheSwordWhereverTheEnemiesAre) {
    enter(0);
    for (int tap = 1; tap <= 2; ++tap) {
        game->until("Tutorial");
        game->tap({0.5f, 0.5f});
    }
    game->until("Tutorial");
    // Gives the camera time to travel before its place is measured.
    game->wait(2);
    const float sword = normal().mapSordObj->node().worldPosition().x;
    const float camera = GameBattleCamera::inst->node().worldPosition().x;
    EXPECT_NEAR(camera, sword + 350, 1) << "the camera has come to the balloon";
    EXPECT_NEAR(TutorialMana::inst->battleTutorialMana->rtf->position().x, 0, 1);
    // Checks the premise of the test. A balloon that followed the nearest enemy would stand more
    // than 450 from the sword, and so could not pass for one at 350.
    const EnemyOneMana& nearest = *EnemyMana_CommonType::inst->GetEnemyOne_LifeOn_NearXY(sword, 0);
    EXPECT_GT(nearest.currentPos.x - sword, 450) << "the nearest enemy stands elsewhere in this battle";
}

TEST_F(BattleFlow, TheStartCurtainHidesTheHeaderAndTheGaugesUntilItLifts) {
    skipTutorials();
    enter(0);
    engine::Renderer& renderer = untilTheFadeIsOver(*game);
    game->frame();
    // Measures from the header down to the bottom edge, since nothing at all may show yet. Once
    // the title is up, only the header's band can be expected to be dark.
    EXPECT_LE(brightest(renderer.readFrame(), kHeaderTop, 1), kDark) << "nothing shows before the title";
    game->wait(1);
    EXPECT_LE(brightest(renderer.readFrame(), kHeaderTop, kHeaderBottom), kDark) << "the title alone shows";

    game->until("battle", 3);
    game->wait(0.9);
    EXPECT_GT(brightest(renderer.readFrame(), kHeaderTop, kHeaderBottom), kDark);
}

TEST_F(BattleFlow, WavesAndTheBossPhaseLeadToOneClearThatPaysTheCoins) {
    fightOnNode(2);
    // Read after the earlier nodes have been left, so that only this battle's pay is compared.
    const double coins = GameState::read().coins;
    slayUntil("the boss phase", Common::IsBossNow);
    EXPECT_EQ(normal().wavesStarted(), normal().GetCurrentBattleOnPlayerData()->GetWeveTimes());
    EXPECT_GT(normal().enemiesLeft(), 0);
    // Enemies are still due, as enemiesLeft() has just shown, yet none may be on the field during
    // these three seconds.
    game->wait(3);
    EXPECT_EQ(GameState::read().enemies, 0) << "nothing comes under the warning";

    slayUntil("the clear", Common::IsClearNow);
    // A second clear and a huge blow after the end must change nothing: the clear is counted once
    // and the battle is not lost.
    normal().BattleClearON();
    Common::DamageMapSord(1e6);
    EXPECT_EQ(MapSelectMediator::GetInfo(2)->clearTimes(), 1);
    EXPECT_EQ(GameState::read().battlesLost, 0);
    EXPECT_GE(GameState::read().coins, coins + normal().GetCurrentBattleOnPlayerData()->getBattleCoin);
}

TEST_F(BattleFlow, AWaveComesOnAnEmptyFieldThoughNoKillCanReachItsTrigger) {
    fightOnNode(1);
    // The first wave comes as usual, and the others only when no enemy at all is left.
    std::vector<int>& triggers = normal().GetCurrentBattleOnPlayerData()->nextWaveEnemyTimesList;
    // The list is a reference into the running battle's data, so the insertion takes effect at
    // once. One trigger and two added zeros make the three waves expected at the end.
    ASSERT_EQ(triggers.size(), 1U);
    triggers.insert(triggers.end(), {0, 0});
    slayUntil("the clear", Common::IsClearNow);
    EXPECT_EQ(normal().wavesStarted(), 3);
}

TEST_F(BattleFlow, AProtectedSwordTakesNothingAndAHurtOneIsSaved) {
    fight(0);
    // No game time passes between the two blows below, so it is the first blow that uses up the
    // protection, not a clock.
    normal().mapSordObj->MapSordDamageMukou(1);
    Common::DamageMapSord(30);
    EXPECT_EQ(normal().HP, normal().HPM);

    Common::DamageMapSord(30);
    EXPECT_NEAR(Common::inst->DamageHP, 30, 2);
    // The damage is rolled around 30, so the saved share is checked against what was really taken.
    // A loss of 30 from 100 hit points would save 0.7.
    EXPECT_DOUBLE_EQ(GameState::read().hp, 1 - Common::inst->DamageHP / normal().HPM);
}

// Its opening would lift the pause while the sword breaks, and the lost battle would go on counting its time.
TEST_F(BattleFlow, ABattleBegunWithNoHitPointsIsLostAndItsClockStandsStill) {
    // Must be saved before the battle is entered, so that the battle begins with it.
    DataVI38W::setHP_s(0);
    skipTutorials();
    enter(0);
    game->waitFor("the game over", Common::IsGameOverNow, 3);
    const float playedThen = normal().StagePlayTime;
    game->wait(4);
    EXPECT_TRUE(isPaused());
    // Compared exactly, because four seconds of waiting may not add even one frame's time.
    EXPECT_EQ(normal().StagePlayTime, playedThen);
}

TEST_F(BattleFlow, TheSlimeArenaEndsAsAClearKeepsTheBestScoreAndLeavesTheRunAlone) {
    using DataVI38W::OtherDictID::Slime1MyMaxRecord;
    auto& arena = *MainBattleMana_SlimeTougizyouType::inst;
    // A run at half its hit points. The arena must start with a full sword all the same, and this
    // share must still be 0.5 after both arena battles.
    DataVI38W::setHP_s(0.5);

    fight(TConst::Tougizyou_Slime_MapInfoUID);
    EXPECT_EQ(arena.HP, arena.HPM);
    slayUntil("some kills", [&] { return arena.enemyDeadTimes >= 20; });
    // The slaying has stopped, so the enemies can wear the sword down. In the arena its end counts
    // as a clear, not as a game over.
    game->waitFor("the sword's end", Common::IsClearNow, 600);
    // Read only after the end, because the count may have passed 20 by then.
    const int best = arena.enemyDeadTimes;
    EXPECT_EQ(DataVI38W::GetOtherDict(Slime1MyMaxRecord), best);
    game->until("Next");
    game->wait(0.3);
    game->click("Next");
    game->until("Ranking");
    game->back();
    game->until("map");

    fight(TConst::Tougizyou_Slime_MapInfoUID);
    // Ends the second battle at once, before any slaying, so its low score must not replace the
    // best.
    arena.Debug_Clear();
    EXPECT_EQ(DataVI38W::GetOtherDict(Slime1MyMaxRecord), best);
    EXPECT_EQ(GameState::read().hp, 0.5);
    EXPECT_EQ(GameState::read().battlesLost, 0);
}

using ArenaScore = OnlineTest;

TEST_F(ArenaScore, NoResultShowsUntilItHasBeenSent) {
    drive::Session& game = startOnline();
    SceneTransitonMana::MapSelectScene_BattleScene(TConst::Tougizyou_Slime_MapInfoUID);
    game.until("battle");
    // The server goes away before the battle ends, so the sending of the result fails. The first
    // Yes tries again in vain and brings the box back, and only the Yes after the service has
    // returned leads to the result.
    server.reset();
    MainBattleMana_SlimeTougizyouType::inst->Debug_Clear();
    game.until("MessageBox");
    game.click("Yes");
    game.wait(1);
    game.until("MessageBox");

    startService();
    game.click("Yes");
    game.until("ArenaResult");
}

using BonusQuest = GameTest;

TEST_F(BonusQuest, ItsIntroHoldsTheBattleAndItsRewardAllowsJustSoMuchDamage) {
    drive::Session& game = startOnMap("level-250");
    int id = 0;
    // Looks for the first bonus quest by counting ids up. A null entry marks the end of the map's
    // list, and the assertion below then stops the test.
    while (MapSelectMediator::GetInfo(id) && !MapSelectMediator::GetInfo(id)->IsGuildBonus())
        ++id;
    MapInfoOne_OPD* quest = MapSelectMediator::GetInfo(id);
    ASSERT_TRUE(quest) << "this run has no quest";
    // Makes the quest one that was neither played nor cleared, whatever the loaded save says.
    quest->setPlayTimes(0);
    quest->setClearTimes(0);

    SceneTransitonMana::MapSelectScene_BattleScene(id);
    const engine::Renderer& renderer = untilTheFadeIsOver(game);
    game.wait(1);
    EXPECT_LE(brightest(renderer.readFrame(), kHeaderTop, kHeaderBottom), kDark)
        << "the emblem shows on black";
    game.until("MessageBox");
    // The box must hold the battle for as long as the player leaves it open, so a pause that ran
    // out by itself would show here.
    game.wait(5);
    EXPECT_TRUE(BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause());
    game.click("ButtonC");
    game.until("battle", 3);

    // With 500 hit points one percent is 5, which is where the factor below comes from. An
    // allowance of 10 would permit 50 damage, and 51 would lose the reward.
    GameDataMana::inst->hpm = 500;
    const auto isEarnedWith = [id](double damage) {
        // A fresh keeper for each question, so that a reward from one call can't be found by the
        // next.
        MainBattleMana_NormalType_Item keeper;
        keeper.BattleClearON_Set(id, damage);
        return std::ranges::any_of(keeper.GetItemList(), &GetKakuteiReward::isOtherBonus);
    };
    EXPECT_TRUE(isEarnedWith(5 * quest->GuildBonusOKDamage()));
    EXPECT_FALSE(isEarnedWith(5 * quest->GuildBonusOKDamage() + 1));
}

} // namespace
