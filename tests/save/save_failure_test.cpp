/*
 * Breaks the disk under a running game and checks when the player hears that saving has failed. A
 * test starts on the map, installs a FaultyDisk, asks for a save and then looks for the message
 * box. On the map the notice appears at once and only once per spell of failures; during a fight
 * it is held back until the fight is over. The fault lasts as long as the disk object does, so its
 * scope decides when saving works again.
 */
#include "battle/battle_screen.h"
#include "battle/modes/battle_mode.h"
#include "battle/modes/normal_battle.h"
#include "data/constants.h"
#include "data/localize.h"
#include "drive/bot/errands.h"
#include "drive/bot/hand.h"
#include "drive/bot/judgement.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/screens/transitions.h"
#include "support/faulty_disk.h"
#include "support/game_test.h"
#include "support/log_capture.h"

#include <algorithm>

namespace {

class SaveFailure : public GameTest {
protected:
    // Whether a message box in front shows a text that holds `text`.
    static bool boxShows(std::string_view text) {
        // Only the window in front counts, so a box hidden behind another is not taken as shown.
        const drive::View view = drive::View::take();
        return view.frontName() == "MessageBox" &&
               std::ranges::any_of(view.labels, [&](const drive::SeenLabel& label) {
                   return label.text.find(text) != std::string::npos;
               });
    }
    static bool noticeShows() { return boxShows(L::Main("セーブできません")); }

    static std::unique_ptr<FaultyDisk> brokenDisk(int cause) {
        auto disk = std::make_unique<FaultyDisk>();
        // Fails from the very first call and goes on failing, so that retries fail as well.
        disk->failAt = 0;
        disk->staysBroken = true;
        disk->cause = cause;
        return disk;
    }

    // These tests provoke errors on purpose, but only of one kind. The count is handed over before
    // the base TearDown runs, and any other error fails the test here.
    void TearDown() override {
        EXPECT_TRUE(std::ranges::all_of(log.errors, [](const std::string& line) {
            return line.find("could not be saved") != std::string::npos;
        }));
        expectedErrors = static_cast<int>(log.errors.size());
        GameTest::TearDown();
    }

    LogCapture log;
};

} // namespace

TEST_F(SaveFailure, ThePlayerIsToldWhyOnceAndAgainOnlyAfterASaveHasWorked) {
    drive::Session& game = startOnMap("level-60");
    drive::Hand hand(game);
    struct Case {
        int cause;
        const char* why;
    };
    for (const auto& [cause, why] :
         {Case{ENOSPC, "空き容量が足りません"}, Case{EROFS, "保存先に書き込めません"},
          Case{EIO, "セーブデータを書き込めません"}}) {
        {
            const auto disk = brokenDisk(cause);
            DataVIroSaveMana::DataSave38();
            game.wait(3);
            EXPECT_TRUE(noticeShows()) << why;
            EXPECT_TRUE(boxShows(L::Main(why))) << why;
            hand.agree();
            const std::size_t failures = log.errors.size();
            const std::size_t calls = disk->calls.size();
            // Long enough for at least three more disk calls, which must bring neither a new box
            // nor a new line among the errors.
            game.wait(20);
            EXPECT_FALSE(noticeShows()) << why;
            EXPECT_GE(disk->calls.size(), calls + 3) << "retries " << why;
            EXPECT_EQ(log.errors.size(), failures) << "retries are logged " << why;
        }
        // The disk went with the block above, so a retry now succeeds. That success is what lets
        // the next cause be announced in its turn.
        game.wait(6);
        EXPECT_FALSE(noticeShows()) << why;
        EXPECT_TRUE(log.contains("saved again")) << why;
        // Otherwise the next round would find this round's "saved again".
        log.lines.clear();
    }
}

TEST_F(SaveFailure, ThePlayerIsToldAfterTheBattle) {
    drive::Session& game = startOnMap("level-60");
    drive::Hand hand(game);
    drive::tapNode(hand, drive::judgement::nextNode());
    hand.expect("StagePreview");
    hand.press("Start");
    // The disk may break only once the battle has begun; before that the notice would be due on
    // the map.
    game.waitFor("the battle", [] { return DataVI38W::isBattleNow_HP_s; });
    const auto disk = brokenDisk(ENOSPC);
    DataVIroSaveMana::DataSave38();
    game.wait(12);
    EXPECT_FALSE(noticeShows());
    // Ends the fight. The notice must then still come, which shows it was put off and not dropped.
    MainBattleMana_NormalType::inst->Debug_HP0_Child();
    game.waitFor("the notice", &noticeShows);
}

class SaveFailureInArena : public SaveFailure, public testing::WithParamInterface<int> {};

// As when the entry's price cannot be saved: the notice is due while the screen changes to the fight.
TEST_P(SaveFailureInArena, ThePlayerIsToldAfterTheFight) {
    drive::Session& game = startOnMap("level-60");
    const auto disk = brokenDisk(EROFS);
    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    SceneTransitonMana::MapSelectScene_BattleScene(GetParam());
    game.until("battle");
    // A second failing save, now inside the fight, must not bring up the box either.
    DataVIroSaveMana::DataSave38();
    game.wait(12);
    EXPECT_FALSE(noticeShows());
    BattleSceneMana::inst->activeMode()->Debug_Clear();
    game.waitFor("the notice", &noticeShows);
}

// Both fights are entered through the same transition, which takes the map's ID as the test
// parameter.
INSTANTIATE_TEST_SUITE_P(BothArenas, SaveFailureInArena,
                         testing::Values(TConst::Tougizyou_Slime_MapInfoUID,
                                         TConst::Tougizyou_PVP_MapInfoUID));
