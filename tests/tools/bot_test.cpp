#include "battle/modes/normal_battle.h"
#include "drive/bot/bot.h"
#include "drive/bot/judgement.h"
#include "drive/monkey.h"
#include "hero/hero_screen.h"
#include "map/icons/node_icon.h"
#include "map/route/node.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"
#include "support/driver_process.h"
#include "support/game_test.h"

namespace {

using BotTest = GameTest;
using Lines = std::vector<std::string>;

TEST_F(BotTest, PlaysAFreshInstallThroughTheTutorialsToTheFirstBoss) {
    drive::Bot bot(start(), 1);
    bot.play(3);
    EXPECT_EQ(bot.surprises, Lines());
    ASSERT_EQ(bot.battles.size(), 3u);
    EXPECT_TRUE(bot.battles[0].won && bot.battles[1].won);
    EXPECT_EQ(bot.battles[2].level, 3);
    EXPECT_TRUE(drive::View::take().isReady("map"));
}

TEST_F(BotTest, WearsTheGiftsOfTheFirstGameOverAndPlaysOn) {
    drive::Session& session = startOnMap("two-wins");
    session.click("Node2");
    drive::Hand hand(session);
    hand.expect("StagePreview");
    hand.press("Start");
    session.until("battle");
    MainBattleMana_NormalType::inst->Debug_HP0_Child();

    drive::Bot bot(session, 1);
    bot.play(1);
    EXPECT_EQ(bot.surprises, Lines());
    EXPECT_EQ(bot.battles.at(0).run, 2);
    EXPECT_TRUE(bot.battles.at(0).won);
}

TEST_F(BotTest, PlaysOnFromWhereverAMonkeyLeavesTheGame) {
    drive::Session& session = startOnMap("level-60");
    drive::Monkey monkey(session, 1);
    drive::Bot bot(session, 1);
    for (int round = 0; round < 4; ++round) {
        monkey.act(25);
        bot.play(0);
    }
    bot.play(1);
    EXPECT_EQ(bot.battles.size(), 1u);
}

// The battles that the bot reported, without the state that follows them.
std::string battlesIn(const std::string& replies) {
    const std::size_t from = replies.rfind("\"battles\"");
    return replies.substr(from, replies.find("\"surprises\"", from) - from);
}

// A box or a page takes longer to type in one language than in another. Nothing that the bot then does may
// depend on that: a tap on a different frame would change every battle after it. On this seed the first
// run meets the blacksmith's message box, and the last battle follows the first game over's typed pages.
TEST(BotLanguages, FightTheSameBattlesInEveryLanguage) {
    const std::string commands = "blind\nplay 21\n";
    const std::string german = battlesIn(runDriver("--seed 3 --lang de", commands));
    EXPECT_EQ(battlesIn(runDriver("--seed 3 --lang ja", commands)), german);
    EXPECT_NE(german.find("\"run\":2"), std::string::npos) << "the game over was not reached";
}

// A tap that is to complete a box's typing answers the box when the typing ends in the frames that the tap
// takes. Texts of every length up to a line's are tried, so that one of them ends in those frames.
TEST_F(BotTest, AgreesOnceToABoxWhoseTypingEndsDuringATap) {
    drive::Session& session = startOnMap("level-60");
    drive::Hand hand(session);
    for (int length = 1; length <= 30; ++length) {
        int answers = 0;
        PopWindowMediator::StartCommonTitleMesageButton2("", std::string(length, 'a'), "1", "2", {},
                                                         [&answers] { ++answers; });
        EXPECT_NO_THROW(hand.agree("Button2")) << length;
        EXPECT_EQ(answers, 1) << length;
        hand.backTo("map");
    }
}

// The blacksmith shows the status window after a slot is unlocked, and the back key then asks whether to
// quit. The boxes before it vary how many times the hand has pressed the back key, on which its ways out
// depend.
TEST_F(BotTest, ClosesByItsCrossAWindowThatTheBackKeyDoesNotClose) {
    drive::Session& session = startOnMap("level-60");
    drive::Hand hand(session);
    for (int round = 0; round < 5; ++round) {
        PopWindowMediator::StartCommonTitleMesageTap("", "a");
        hand.backTo("map");
        HeroEditMediator::OpenHeroStatWindow(false);
        hand.expect("StatusWindow");
        ASSERT_NO_THROW(hand.backTo("map")) << round;
        EXPECT_FALSE(AndroidEscapeFunc::isAskingToQuit());
    }
}

// The map is dragged from its middle: a drag from the edge toward the stage would start on a button there.
TEST_F(BotTest, ReachesAStageThatLiesBehindAButtonOfTheHeader) {
    drive::Session& session = startOnMap("level-60");
    const engine::Rect button = drive::View::take().button("Options")->rect;
    const engine::Node& icon = drive::judgement::nextNode().mapIco->node();
    const auto place = [&] { return drive::placeOf(icon.worldPosition(), icon.layer()); };
    session.drag({0.5f, 0.5f}, engine::Vec2{0.5f, 0.5f} + button.center() - place(), 0.3);
    session.wait(1);
    ASSERT_GT(place().x, 0.85f) << place().y;
    ASSERT_LT(place().y, button.max.y);

    drive::Bot bot(session, 1);
    bot.play(1);
    EXPECT_EQ(bot.surprises, Lines());
}

} // namespace
