/*
 * Checks when a requested save reaches the disk, by running game time and counting the files
 * renamed into place. Requests of different urgency are made through the scheduler, and the
 * fixture's disk records the calls or makes them fail. The order matters within a test, because
 * waits are measured from the last save.
 */
#include "save/options.h"
#include "support/faulty_disk.h"
#include "support/log_capture.h"
#include "support/save_test.h"

using namespace DataVIroSaveMana;
using enum DataSaveType;

namespace {

class SaveScheduler : public SaveTest {
protected:
    // The files written since the last call.
    int takeWrites() { return static_cast<int>(std::ranges::count(std::exchange(disk.calls, {}), "rename")); }
    // Drops the writes not yet taken before time runs, so the count covers this span alone.
    int writesWithin(double seconds) {
        takeWrites();
        runSeconds(seconds);
        return takeWrites();
    }

    FaultyDisk disk;
};

} // namespace

TEST_F(SaveScheduler, AFramesRequestsBecomeOneWriteThatSettlesSlowOnesToo) {
    // A fresh install writes its A/B group in its first frame.
    runFrames(1);
    takeWrites();
    DataSave38(Slow, 5);
    DataSave38(LUPD);
    DataSave38(LUPD);
    EXPECT_EQ(takeWrites(), 0);
    runFrames(1);
    EXPECT_EQ(takeWrites(), 1);
    // The one write has also settled the slow request, or it would fall due within these 40
    // seconds.
    EXPECT_EQ(writesWithin(40), 0);
    EXPECT_NEAR(mainRecord().gameAllStartSumTime.value(), 40, 0.1);
}

TEST_F(SaveScheduler, ASlowRequestCountsFromTheLastSave) {
    runSeconds(5);
    DataSave38(Slow);
    // 5 and 24.5 seconds after the start make 29.5 without a write; one second more brings it, so
    // the slow wait is about 30 seconds. The 45 seconds below are past it, and the next frame
    // writes.
    EXPECT_EQ(writesWithin(24.5), 0);
    EXPECT_EQ(writesWithin(1), 1);

    runSeconds(45);
    DataSave38(Slow);
    EXPECT_EQ(writesWithin(1.0 / 60), 1);

    DataVI38W::GetBattleNow_HP_s();
    DataVI38W::MiddleBattle_HP_s(0.4);
    DataSave59(Fast);
    EXPECT_EQ(writesWithin(4.5), 0);
    EXPECT_EQ(writesWithin(1), 1);
    // Zero is written in the next frame, although another write came less than a second or so
    // before.
    DataVI38W::MiddleBattle_HP_s(0);
    EXPECT_EQ(writesWithin(1.0 / 60), 1);
}

TEST_F(SaveScheduler, QuittingWritesWhatIsPending) {
    EXPECT_EQ(DataVI59W::GetLan(), -1);
    DataVI59W::SetLen(2);
    DataVI59W::SetQuality(1);
    DataVI38W::AddCrystal(3);
    DataSave38(Slow);
    AppCloseAndDataSaveAllCheck();
    unload();
    // Unloaded records answer 0, so the 1 read after the restart comes from the file.
    EXPECT_EQ(DataVI59W::GetQuality(), 0);

    restart();
    EXPECT_EQ(DataVI59W::GetLan(), 2);
    EXPECT_EQ(DataVI59W::GetQuality(), 1);
    EXPECT_EQ(DataVI59W::GetBGM(), 0);
    EXPECT_EQ(mainRecord().crystal(), 3);
}

TEST_F(SaveScheduler, AFailedWriteIsRetriedNowAndThenUntilItSucceeds) {
    LogCapture log;
    disk.calls.clear();
    disk.failAt = 0;
    disk.staysBroken = true;
    DataVI59W::SetBGM(3);
    DataSave59(LUPD);
    runSeconds(12);
    // An attempt ends at its first disk call, so three opens are three attempts in 12 seconds:
    // retries are spaced out, not made in every frame.
    EXPECT_EQ(std::ranges::count(disk.calls, "open"), 3);
    EXPECT_EQ(log.errors.size(), 1U) << "only the first failure is logged";

    disk.failAt = -1;
    EXPECT_EQ(writesWithin(20), 1);
    EXPECT_TRUE(log.contains("saved again"));

    disk.failAt = 0;
    DataVI59W::SetSE(2);
    DataSave59(Fast);
    disk.failAt = -1;
    AppCloseAndDataSaveAllCheck();
    restart();
    EXPECT_EQ(DataVI59W::GetBGM(), 3);
    EXPECT_EQ(DataVI59W::GetSE(), 2);
}
