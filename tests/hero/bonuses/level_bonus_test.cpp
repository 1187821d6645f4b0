/*
 * Walks the level bonuses by their thresholds: first the description of each in turn, then the
 * announcement when the best level passes one. Both tests need a started game, as the texts and
 * the best level live in its state.
 */
#include "hero/bonuses/level_bonus_texts.h"
#include "hero/bonuses/level_thresholds.h"
#include "save/player_state.h"
#include "support/game_test.h"

#include <algorithm>

using namespace MaxLVBunusMana;

namespace {

using LevelBonusTest = GameTest;

bool screenSays(std::string_view words) {
    return std::ranges::any_of(drive::View::take().labels, [words](const drive::SeenLabel& label) {
        return label.text.find(words) != std::string::npos;
    });
}

TEST_F(LevelBonusTest, EveryThresholdIsDescribedUntilTheyRunOut) {
    startOnMap("first-win");
    std::string text;
    int level = 0;
    for (const int threshold : LvList) {
        // The level goes in as the present one and comes out as the threshold described, so
        // feeding it back walks the list. After the last it becomes -1 with an empty text.
        GetGameOverNextMaxLVBunusSetumei(text, level, level);
        EXPECT_EQ(level, threshold);
        EXPECT_FALSE(text.empty()) << threshold;
        EXPECT_EQ(text.find('['), std::string::npos) << text;
    }
    GetGameOverNextMaxLVBunusSetumei(text, level, level);
    EXPECT_EQ(level, -1);
    EXPECT_EQ(text, "");
}

TEST_F(LevelBonusTest, OnlyTheLowestThresholdOfABattleIsAnnouncedAndOnlyOnce) {
    drive::Session& game = startOnMap("first-win");
    DataVI38W::setAllBestLV(43);
    EXPECT_FALSE(OpenAndHantei()) << "no battle has begun";
    DataVI38W::setAllBestLV(44);
    EXPECT_FALSE(OpenAndHantei());

    DataVI38W::setAllBestLV(49);
    // Rising from 44 to 49 passes a threshold. Asking again at the same level must stay silent.
    EXPECT_TRUE(OpenAndHantei());
    game.wait(5);
    EXPECT_TRUE(screenSays("Guild Hat"));
    EXPECT_FALSE(OpenAndHantei());
}

} // namespace
