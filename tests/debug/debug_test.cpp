/*
 * Checks which debug lines reach the log and what the debug skill button does to the skill list.
 * Switches live in shared settings, so switchOn() stores one and then runs InstInit() again, and
 * switches set earlier in a test stay on. TearDown() resets settings, inspector and log, because a
 * report can leave logging off for whatever runs next.
 */
#include "debug/debug_log.h"
#include "debug/debug_tools.h"
#include "debug/switches.h"
#include "engine/core/settings.h"
#include "support/log_capture.h"
#include "support/save_test.h"

namespace {

class DeveloperTools : public SaveTest {
protected:
    DO_Excel_Item itemTable() const override {
        DO_Excel_Item table = SaveTest::itemTable();
        // The skill button test expects this id in the list, so the item table gets a row for it.
        table.param.push_back({.ItemID = 252300, .TypeID = 252300, .BLV = 1});
        return table;
    }

    void TearDown() override {
        // Settings are cleared before InstInit(), so that it runs with none of the test's switches
        // left.
        engine::settings::clear();
        DebugInspector::InstInit();
        engine::log::setEnabled(true);
        SaveTest::TearDown();
    }

    static void switchOn(std::string_view key) {
        engine::settings::set(key, "true");
        DebugInspector::InstInit();
    }

    LogCapture log;
};

} // namespace

TEST_F(DeveloperTools, TheLogStopsAfterTheReportUnlessItsSwitchIsOn) {
    DebugInspector::reportStartUp();
    engine::log::warning("unheard");
    EXPECT_EQ(log.lines.back(), "--- LogStop ---");

    // The first report ended with logging off; without this line nothing of the second report
    // could be captured.
    engine::log::setEnabled(true);
    switchOn("debug.isDebugLogALL");
    switchOn("debug.isDebugDisabledNet");
    DebugInspector::reportStartUp();
    EXPECT_EQ(log.lines.back(), "サーバ : OFF");
    EXPECT_TRUE(engine::log::enabled());
}

TEST_F(DeveloperTools, ACategoryWritesOnlyWithItsSwitch) {
    log.lines.clear();
    switchOn("debug.isDebugLogSave");
    DebugLog::Save("a", "");
    // An empty second argument leaves the tag as [SAVE], while "x" goes inside it as [SAVE x].
    DebugLog::Save("b", "x");
    DebugLog::MRS_Error("unheard");
    DebugLog::ENEMY_Error("c");
    switchOn("debug.isDebugLogOther");
    DebugLog::Zandri("unheard", 3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[SAVE] a", "[SAVE x] b", "[ENEMY] c"}));

    QDEBUG_LOG(MAIN("developers only"));
    EXPECT_EQ(log.contains("developers only"), DebugLog::kDeveloperBuild);
}

TEST_F(DeveloperTools, TheSkillButtonFillsFreeSlotsAndThenAddsOne) {
    for (int presses = 0; presses < 3; ++presses)
        DebugMana::BUTTON_Debug_AddSkill();
    EXPECT_EQ(DataVI38W::GetCurrentSkillList(), std::vector<int>(3, 252300));
    // Three presses filled the three places there were, so the fourth has to lengthen the list to
    // 4.
    DebugMana::BUTTON_Debug_AddSkill();
    EXPECT_EQ(stats.skillList.size(), 4U);
}
