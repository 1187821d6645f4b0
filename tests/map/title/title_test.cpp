/*
 * Plays the title screen in a simulated session and checks what a tap, a button or the device's
 * language leads to. Each test starts a run from a preset, moves time forward with waits, and then
 * looks at the demo's crowd, the visible buttons or the scene tree. What the same tap does depends
 * on the preset: a new player has to sit through the demo, while a returning one may cut it short.
 */
#include "battle/field_geometry.h"
#include "data/localize.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "map/title/demo_crowd.h"
#include "support/game_test.h"

namespace {

const engine::Vec2 kSky{0.5f, 0.5f};

class TitleTest : public GameTest {
protected:
    // Runs until two seconds into the demo.
    drive::Session& startDemo(std::string preset = {}) {
        drive::Session& game = start({.preset = std::move(preset)}, "loading");
        // The crowd starts out empty, so the two seconds are counted from the first figure, not
        // from the start of the run.
        game.waitFor("the crowd", [] { return !crowd().getEnemy().empty(); });
        game.wait(2);
        return game;
    }

    // Looks the crowd up anew at each call and dereferences the result, so call it only while the
    // scene holds a TitleEnemyMana.
    static TitleEnemyMana& crowd() { return *engine::sceneRoot().getInChildren<TitleEnemyMana>(); }
    static std::string screen() { return drive::View::take().screenName(); }
};

TEST_F(TitleTest, ANewPlayerSeesTheWholeDemoAndGoesStraightIntoBattle) {
    drive::Session& game = startDemo();
    // For a new player this tap must change nothing. The count is taken two plus three seconds
    // after the first figure, so changing either wait can change the 113.
    game.tap(kSky);
    game.wait(3);
    EXPECT_EQ(crowd().getEnemy().size(), 113U);

    // The demo's end must remove even a figure this far out. The handle turns false when its
    // object is destroyed, where a plain reference would dangle.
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

// It falls from the ground too, and lands on the next step.
TEST_F(TitleTest, AStandingWalkerDipsBelowTheGroundAndIsBackOnItAStepLater) {
    startDemo();
    TitleEneOneMana& walker =
        crowd().addEne({0, Config::gameGamenZimenY}, 0, 0, TitleEnemyMana::MoveType::Hopper, 1);
    for (int step = 0; step < 2; ++step) {
        // The steps are called by hand, so height can be read after each one: first 0.1 to 0.2
        // below the ground, then on it. The exact comparison demands that landing restores the
        // ground height itself, and the second round shows that nothing adds up.
        walker.onFixedStep();
        EXPECT_LT(walker.node().position().y, Config::gameGamenZimenY - 0.1f);
        EXPECT_GT(walker.node().position().y, Config::gameGamenZimenY - 0.2f);
        walker.onFixedStep();
        EXPECT_EQ(walker.node().position().y, Config::gameGamenZimenY);
    }
}

TEST_F(TitleTest, AReturningPlayerSkipsWithOneTapAndStartsWithTheNext) {
    drive::Session& game = startDemo("second-run");
    game.tap(kSky);
    EXPECT_TRUE(crowd().getEnemy().empty());
    game.tap(kSky); // too soon after the skip
    game.until("title", 1);
    // Long enough to show that the demo does not begin again and that the tap made too soon was
    // dropped, not kept for later.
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

// Hidden ones too, except in the pop-up layer, which writes its texts at each opening.
void expectNoKoreanLabel(const engine::Node& node) {
    if (node.name() == "PopWindows") return;
    if (const auto* label = node.get<engine::Label>()) {
        for (std::size_t offset = 0; offset < label->text().size();) {
            // nextCodePoint moves offset on, which is why the loop header has no increment. A
            // Hangul syllable takes three bytes in UTF-8, so single bytes could not be compared
            // with the range.
            const char32_t letter = engine::nextCodePoint(label->text(), offset);
            // A failed ASSERT leaves only this call, so the callers go on to the sibling nodes.
            ASSERT_FALSE(letter >= U'가' && letter <= U'힣') << label->text();
        }
    }
    for (const engine::Node* child : node.children())
        expectNoKoreanLabel(*child);
}

TEST_F(TitleTest, TheLanguageMenuLeavesNeitherOldTextsNorItsButtonsBehind) {
    drive::Session& game = start({.language = "ko", .preset = "level-60"});
    game.wait(1);
    // The first round closes the menu without a choice, the second picks German. Starting in
    // Korean makes any leftover text easy to find by its letters.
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

    game.click("Button2");
    game.click("Start");
    game.until("map");
    expectNoKoreanLabel(engine::sceneRoot());
}

// The menu is read from the bottom right, two to a row, so the device's own language is the easiest to reach.
TEST_F(TitleTest, ATurkishDeviceOffersAllElevenLanguagesWithItsOwnAtTheBottomRight) {
    engine::device::setLocale("tr_TR.UTF-8");
    drive::Session& game = start({.preset = "level-60"});
    game.click("Language");
    game.until("MessageBox");

    const drive::View view = drive::View::take();
    const auto placeOf = [&view](const char* name) {
        const drive::SeenButton* button = view.button(name);
        // A missing button gets a negative place, which the ASSERT_GE below catches before it can
        // pass as being further left or higher up.
        return button ? button->rect.center() : engine::Vec2{-1, -1};
    };
    constexpr const char* kBottomFirst[]{"TR",   "RU",   "DE", "FR", "ID", "ES",
                                         "ZHTW", "ZHCN", "KO", "EN", "JA"};
    // Even positions open a row and odd ones stand to the left of their neighbour. RU (1) must be
    // left of TR (0), DE (2) above TR, and FR (3) left of DE and above RU. JA (10) is alone in the
    // sixth row.
    for (std::size_t i = 0; i < std::size(kBottomFirst); ++i) {
        const engine::Vec2 place = placeOf(kBottomFirst[i]);
        ASSERT_GE(place.y, 0) << kBottomFirst[i];
        const bool isLeftOfPrevious = i % 2 == 0 || place.x < placeOf(kBottomFirst[i - 1]).x;
        const bool isAboveTheRowBelow = i < 2 || place.y < placeOf(kBottomFirst[i - 2]).y;
        EXPECT_TRUE(isLeftOfPrevious && isAboveTheRowBelow) << kBottomFirst[i];
    }
    engine::device::setLocale("en");
}

} // namespace
