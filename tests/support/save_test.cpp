/*
 * Sets up the player's state in a temporary folder and can load it again in the middle of a test.
 * SetUp prepares the folder and the tables and then calls restart, which forgets the state in
 * memory, steps frames until the load task ends, and derives the stats anew.
 */
#include "support/save_test.h"

#include "data/items/item_ids.h"
#include "engine/device/device.h"
#include "engine/task/task.h"
#include "shell/loop/update_loop.h"

namespace {

// A minute of frames: far more than loading the saves ever takes.
constexpr int kMostLoadingFrames = 3600;

// An exception is handed to restart, which rethrows it in the test. The flag is set either way, so
// a failed load ends the wait at once.
engine::Task<> load(bool& ended, std::exception_ptr& failure) {
    try {
        co_await DataVIroSaveMana::DataLoad();
    } catch (...) {
        failure = std::current_exception();
    }
    ended = true;
}

// This state is static and would otherwise carry over into the next load or test.
void forgetPlayerState() {
    DataVIroSaveMana::unload();
    DataVI38W::isBattleNow_HP_s = false;
    GameDataMana::OkStatUPDSetItemDataAndMaxLVBunus = false;
}

} // namespace

void SaveTest::SetUp() {
    // Must precede restart, which reads the saves from this folder.
    engine::device::setDataFolder(dataFolder.path());
    root.add<GeneralUPDMana>();
    items.Init2(itemTable());
    skills.ManaInit(items);
    stats.init();
    restart();
}

void SaveTest::TearDown() {
    forgetPlayerState();
    engine::device::setDataFolder("");
}

DO_Excel_Item SaveTest::itemTable() const {
    return {{{.ItemID = ItemIDC::冒険者の靴, .TypeID = ItemIDC::Type足, .Name = "冒険者の靴"}}};
}

void SaveTest::restart() {
    forgetPlayerState();
    bool ended = false;
    std::exception_ptr failure;
    engine::spawn(root, load(ended, failure));
    for (int frame = 0; !ended && frame < kMostLoadingFrames; ++frame)
        runFrames(1);
    ASSERT_TRUE(ended) << "loading the saves never ended";
    if (failure) std::rethrow_exception(failure);

    if (DataVIroSaveMana::DataInit()) DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    // Set again before the stats are computed, because forgetPlayerState has cleared it.
    GameDataMana::OkStatUPDSetItemDataAndMaxLVBunus = true;
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(false);
}
