/*
 * Checks that the two save records keep their values through their files, by changing fields or
 * files, saving, and then loading the records again or reading the stored keys. Two lists of field
 * references drive one typed fill and one typed comparison, so the same check serves both records.
 * The other tests go through the fixture's restart, which loads the records anew, or watch the
 * disk calls to see that nothing was written.
 */
#include "engine/core/settings.h"
#include "engine/task/task.h"
#include "save/options.h"
#include "save/save_store.h"
#include "support/faulty_disk.h"
#include "support/save_test.h"

#include <sys/stat.h>

#include <tuple>

using DataVIroSaveMana::DataSaveType;
using engine::storage::readFile;

namespace {

using SaveRecords = SaveTest;

// Ties references, so one visitor can run over fields of different types. A field's place in the
// list decides its test number, and a field left out of the list is not checked.
auto valuesOf(DataVIro38& r) {
    return std::tie(r.dataVIro38CreateTime, r.dataVIro38CreateLastServerTime, r.uuid, r.VerList,
                    r.gameOverTiems, r.BeforeParentBestLV, r.gameAllStartSumTime, r.tcrystal,
                    r.crystalGetTimer, r.haveItemDict, r.soubiItemIDA, r.soubiSkillIDA_ParentGame,
                    r.bonusLVDict, r.skillRingA, r.itemAkuseDict, r.crystalExpGold, r.crystalExpSilver,
                    r.otherEXP, r.otherItemTimes, r.parentGameAllHaveItem, r.otherDict, r.kiroku,
                    r.game1StartVer, r.game1StartSumTime, r.hp_s, r.tcoin, r.soubiSkillIDA, r.mapInfo,
                    r.specialBunusDict, r.mapTokuyuDict, r.firstAddLV, r.stageAddLVUP, r.shopSoldOutDict);
}

auto valuesOf(DataVIro59& r) {
    return std::tie(r.option, r.myColor, r.oneHaveSkill, r.soubiItemIDA_BestGame, r.soubiSkillIDA_BestGame,
                    r.shopHistoryList, r.mapZukanList, r.gameStartSkillBunusTimes,
                    r.gameStartSkillBunusNoOnTimes, r.NetSettingsVerUP, r.NetSettingsAD, r.NetSettingsRanking,
                    r.ABTest, r.tutorial, r.otherGameOverResetDict);
}

// A value of type T that differs for each `n`.
template <class T>
T sample(int n) {
    if constexpr (std::is_arithmetic_v<T>) {
        // The 0.1 gives floating types a fraction, which a store that cut numbers to integers
        // would lose: 1001 becomes 1001.1 as a double and stays 1001 as an int.
        return static_cast<T>(n + 0.1);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::to_string(n);
    } else if constexpr (requires { typename T::Entry; }) {
        // A keyed collection gets two entries, one of them with an empty value: from int to int,
        // 1001 gives 1001 to 1001 and 1 to 0. The numbers start above 1000, so the two keys never
        // meet.
        return T{{n, sample<typename T::Entry::second_type>(n)}, {1, {}}};
    } else {
        // The braces choose the initializer list: a vector of int gets one element of 1001, not
        // 1001 zeroes.
        return T{sample<std::decay_t<decltype(*T().begin())>>(n)};
    }
}

// Overloaded for the two kinds of saved field, as is holds, so that a generic lambda can visit
// both without knowing which it has.
template <class T>
void fill(SaveTypeW<T>& saved, int n) {
    saved.setValue(sample<T>(n));
}
template <class T>
void fill(SavedCollection<T>& saved, int n) {
    saved.value_ChangeON() = sample<T>(n);
}
template <class T>
bool holds(const SaveTypeW<T>& saved, int n) {
    return saved.value() == sample<T>(n);
}
template <class T>
bool holds(const SavedCollection<T>& saved, int n) {
    return saved.value_ChangeNOT() == sample<T>(n);
}

// Fills the live record, saves it and loads a second object, whose values therefore come through
// Load and not from the fields just filled.
template <class Record>
void expectEveryKeyToSurvive(engine::World& world) {
    const auto forEachValue = [](Record& record, auto visit) {
        // The comma fold visits from left to right, so a field gets the same number, from 1001 up,
        // when it is filled and when it is compared. Two int fields sharing one key would then
        // disagree.
        int n = 1000;
        std::apply([&](auto&... saved) { (visit(saved, ++n), ...); }, valuesOf(record));
    };
    forEachValue(*Record::inst, [](auto& saved, int n) { fill(saved, n); });
    Record::inst->Save();

    Record reloaded;
    // Load is handed to the world as a task; the steps after it give it five frames to finish
    // before the comparison.
    engine::spawn(world.root(), reloaded.Load());
    for (int frame = 0; frame < 5; ++frame)
        world.step();
    forEachValue(reloaded, [](const auto& saved, int n) { EXPECT_TRUE(holds(saved, n)) << saved.id; });
}

} // namespace

TEST_F(SaveRecords, EveryKeySurvivesInItsFile) {
    expectEveryKeyToSurvive<DataVIro38>(world);
    expectEveryKeyToSurvive<DataVIro59>(world);
}

TEST_F(SaveRecords, ChangesThatKeepCountAndSumAreSaved) {
    // The three lists all have two elements with the sum 4, so a change check that compared count
    // and sum would miss the second and the third.
    for (const std::vector<int>& slots : {std::vector{5, -1}, {-1, 5}, {0, 4}}) {
        mainRecord().soubiSkillIDA_ParentGame.value() = slots;
        mainRecord().Save();
        // Asks a store for the key, because the record's own field would equal slots even if
        // nothing had been saved.
        EXPECT_EQ(QVRStashMana(DataVIro38::kPath).Load<std::vector<int>>("soubiSkillIDA_ParentGame"), slots);
    }
}

TEST_F(SaveRecords, TheFileIsWrittenOnlyForARealChangeAndNeverAfterTheStop) {
    mainRecord().mapInfo.value_ChangeON_ContainsAdd(1, 2);
    mainRecord().VerList.value();
    mainRecord().Save();
    // Created after the first save, so the writes of that save are not among its calls.
    FaultyDisk disk;

    // Neither reading a value nor adding key 1 again, which returns false, may count as a change.
    mainRecord().VerList.value();
    mainRecord().kiroku.value();
    EXPECT_FALSE(mainRecord().mapInfo.value_ChangeON_ContainsAdd(1, 3));
    mainRecord().Save();
    EXPECT_TRUE(disk.calls.empty());

    DataVIro38::isStopSave = DataVIro59::isStopSave = true;
    // Taken before the coin is added, so equal data at the end shows that the coin did not get
    // into the saved copy by a fast request, a slow one or the check at quitting.
    const std::string before = mainRecord().GetRawDataSave();
    DataVI38W::AddCoin(1);
    DataVIroSaveMana::DataSave38(DataSaveType::Fast);
    DataVIroSaveMana::DataSave59(DataSaveType::Slow);
    DataVIroSaveMana::AppCloseAndDataSaveAllCheck();
    EXPECT_TRUE(disk.calls.empty());
    EXPECT_EQ(mainRecord().GetRawDataSave(), before);
}

TEST_F(SaveRecords, ACloudCopyBringsTheProgressBack) {
    DataVI38W::AddCoin(100);
    mainRecord().Save();
    const auto copy = engine::storage::Document::parse(mainRecord().GetRawDataSave());
    EXPECT_NE(*copy.find<double>("tcoin"), 100);
    // The coins are spent and that is saved before the copy goes in, so the 100 after the restart
    // come from the copy.
    DataVI38W::UseCoin(100);
    mainRecord().Save();

    QVRStashMana::GetSetting(DataVIro38::kPath, true).write(copy);
    restart();
    EXPECT_EQ(mainRecord().coin(), 100);
}

// A fresh game written over the backup would lose the progress for good.
TEST_F(SaveRecords, AMissingFileIsRestoredFromItsBackupAndStaysRestored) {
    DataVI38W::setAllBestLV(52);
    DataVI59W::SetBGM(3);
    mainRecord().Save();
    secondRecord().Save();
    restart();
    // One file is removed at a time and both values are checked, so the loss of one record's file
    // must not touch the other record.
    for (const std::string_view path : {DataVIro38::kPath, DataVIro59::kPath}) {
        const std::string file = dataFolder / std::string(path);
        engine::storage::removeFile(file);
        // The first start has to rebuild the file from the backup; the second has to find it
        // complete, with the backup still equal to it.
        for (int start = 0; start < 2; ++start) {
            restart();
            EXPECT_EQ(DataVI38W::AllBestLV(), 52) << path;
            EXPECT_EQ(DataVI59W::GetBGM(), 3) << path;
            EXPECT_TRUE(readFile(file) == readFile(file + ".bak")) << path;
        }
    }
}

TEST_F(SaveRecords, AKeyOfAnotherTypeFailsTheLoad) {
    QVRStashMana store(DataVIro38::kPath);
    // Text under the key of a number. The load must throw and leave no record, rather than a fresh
    // one that could be saved over the file.
    store.Save("hp_s", std::string("full"));
    store.Sync();
    EXPECT_THROW(restart(), engine::storage::Error);
    EXPECT_EQ(DataVIro38::inst, nullptr);
    // With no record loaded, requests and the check at quitting must still return without a
    // failure.
    DataVIroSaveMana::DataSave38(DataSaveType::Fast);
    DataVIroSaveMana::AppCloseAndDataSaveAllCheck();
}

TEST_F(SaveRecords, ThePasswordIsMadeOncePrivatelyUnlessItIsASetting) {
    const std::string path = dataFolder / "save-password";
    const std::string made = readFile(path).value();
    EXPECT_EQ(made.size(), 29U);
    EXPECT_EQ(made.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    DataVI38W::AddCoin(7);
    mainRecord().Save();
    // The same password now comes from the setting alone: the coins saved under it must still
    // load, and no new password file may appear.
    engine::storage::removeFile(path);
    engine::settings::set("save.password", made);
    restart();
    engine::settings::clear();
    EXPECT_EQ(mainRecord().coin(), 7);
    EXPECT_EQ(readFile(path), std::nullopt);
}

TEST_F(SaveRecords, DeletingFromTheDefaultDocumentNeverFails) {
    const auto file = QVRStashMana::GetSetting(Stash2Sousa::kPath, false);
    engine::storage::Document document;
    document.set("key", 1);
    file.write(document);
    // Deleting a key that the document does not hold leaves the others; deleting from a file that
    // cannot be parsed must not throw either.
    Stash2Sousa::Delete("other");
    EXPECT_TRUE(Stash2Sousa::fileCheck("key"));
    Stash2Sousa::Delete("key");
    EXPECT_FALSE(Stash2Sousa::fileCheck("key"));
    engine::storage::writeFile(file.path, "damaged");
    EXPECT_NO_THROW(Stash2Sousa::Delete("key"));
}
