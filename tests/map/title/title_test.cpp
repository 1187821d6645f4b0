#include "data/localize.h"
#include "engine/scene/node.h"
#include "map/title/demo_crowd.h"
#include "support/game_test.h"

namespace {

const engine::Vec2 kSky{0.5f, 0.5f};

class TitleTest : public GameTest {
protected:
    // Runs until two seconds into the demo.
    drive::Session& startDemo(std::string preset = {}) {
        drive::Session& game = start({.preset = std::move(preset)}, "loading");
        game.waitFor("the crowd", [] { return !crowd().getEnemy().empty(); });
        game.wait(2);
        return game;
    }

    static TitleEnemyMana& crowd() { return *engine::sceneRoot().getInChildren<TitleEnemyMana>(); }
    static std::string screen() { return drive::View::take().screenName(); }
};

TEST_F(TitleTest, ANewPlayerSeesTheWholeDemoAndGoesStraightIntoBattle) {
    drive::Session& game = startDemo();
    game.tap(kSky);
    game.wait(3);
    EXPECT_EQ(crowd().getEnemy().size(), 113U);

    const engine::Handle<TitleEneOneMana> far =
        crowd().addEne({2000, 0}, 0, 0, TitleEnemyMana::MoveType::Flyer, 1);
    game.until("title");
    EXPECT_FALSE(far);
    EXPECT_TRUE(crowd().getEnemy().empty());

    game.tap(kSky);
    game.wait(4);
    EXPECT_EQ(screen(), "battle");
    EXPECT_EQ(engine::sceneRoot().find("title"), nullptr);
}

TEST_F(TitleTest, AReturningPlayerSkipsWithOneTapAndStartsWithTheNext) {
    drive::Session& game = startDemo("second-run");
    game.tap(kSky);
    EXPECT_TRUE(crowd().getEnemy().empty());
    game.tap(kSky); // too soon after the skip
    game.until("title", 1);
    game.wait(15);
    EXPECT_TRUE(crowd().getEnemy().empty());
    game.tap(kSky);
    game.until("map");
}

TEST_F(TitleTest, TheTapThatClosesABoxDoesNotStartTheGame) {
    drive::Session& game = start();
    game.back();
    game.until("MessageBox");
    game.click("Button2");
    game.until("title", 1);

    game.click("Backup");
    game.wait(2);
    game.tap(kSky);
    game.until("title", 1);
}

TEST_F(TitleTest, TheLanguageMenuChangesTheTextsAndLeavesItsBoxAsItWas) {
    drive::Session& game = start();
    game.wait(1);
    for (const char* choice : {"Close", "DE"}) {
        game.click("Language");
        game.until("MessageBox");
        game.click(choice);
        game.until("title", 1);
    }
    EXPECT_EQ(L::GetContry(), L::E::DE);
    EXPECT_TRUE(drive::View::take().button("Sprache"));

    game.back();
    game.until("MessageBox");
    EXPECT_FALSE(drive::View::take().button("DE"));
}

} // namespace
