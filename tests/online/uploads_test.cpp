/*
 * Checks what the game reports to the service: snapshots of player data, events and statistics.
 * The fixture starts an online game, fills the save with easily recognised values, and reads the
 * service's tables directly. The take functions also empty their table, so each comparison sees
 * what was sent since the last one. Uploads run on the game's clock, so a test asks for one and
 * then lets time pass before looking.
 */
#include "debug/switches.h"
#include "hero/inventory/absorb_window.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/main_record.h"
#include "save/play_events.h"
#include "save/player_state.h"
#include "service/leaderboards.h"
#include "support/online_test.h"
#include "town/blacksmith/slot_purchases.h"
#include "town/shop/shop_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

using namespace backend;
using engine::Json;

namespace {

class Uploads : public OnlineTest {
protected:
    // The member game is initialised before this body runs, so these values overwrite what the
    // started game has loaded. The tests below expect them in the uploads.
    Uploads() {
        DataVIro38& save = *DataVIro38::inst;
        save.setCoin(1234.5);
        save.setCrystal(6);
        save.gameAllStartSumTime.setValue(987.75);
        save.kiroku.value_ChangeON() = {1, 2.5};
        save.soubiItemIDA.value() = {-1, -2};
        save.soubiSkillIDA.value() = {-1};
    }

    // What the service has been sent since the last call.
    Json takeUserData() {
        Json data = userData();
        // Deleting the rows makes a key reappear only if it is sent again, even with an unchanged
        // value. No frame runs between reading and deleting, so the game cannot send anything in
        // between.
        operate([](service::Database& db) { db.run("DELETE FROM user_data"); });
        return data;
    }
    std::vector<std::string> takeEvents() {
        return operate([](service::Database& db) {
            std::vector<std::string> events;
            // Ordered by serial, as the tests compare lists and the order of arrival counts.
            for (auto rows = db.query("SELECT name || ' ' || body FROM events ORDER BY serial"); rows.next();)
                events.push_back(rows.bytes(0));
            db.run("DELETE FROM events");
            return events;
        });
    }
    std::map<std::string, std::int64_t> statistics() {
        return operate([](service::Database& db) {
            std::map<std::string, std::int64_t> values;
            for (auto rows = db.query("SELECT name, value FROM statistics"); rows.next();)
                values[rows.bytes(0)] = rows.integer(1);
            return values;
        });
    }

    drive::Session& game = startOnline();
};

std::string keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members())
        keys.push_back(key);
    // Sorted so that the order of members does not matter. The expected lists below have to be in
    // sorted order too.
    std::ranges::sort(keys);
    return fmt::to_string(fmt::join(keys, " "));
}

} // namespace

TEST_F(Uploads, EachJobSendsItsSnapshot) {
    const std::pair<Job, std::string_view> kKeys[]{
        {kEndedRunJob,
         "BestClearMapLV CurrentAllPlayTimes CurrentGameStartVer GameOverTimes KirokuCoinCrystal "
         "SoubiItem_BestGame SoubiSkill_BestGame kiseki2"},
        {kAbsorptionJob, "CrystalExpGold CrystalExpSilver OtherEXP SumUseItem"},
        {kEquipmentJob,
         "CurrentAllPlayTimes GameAllStartSumTime KirokuCoinCrystal SoubiItem SoubiSkill SumUseItem"},
        {kCurrentRunJob, "Coin Crystal CurrentAllClearTimes CurrentBestClearMapLV GameAllStartSumTime HP_s "
                         "KirokuCoinCrystal SumHavaItem"},
        {kBlacksmithJob, ""},
        {kPurchaseJob, "Coin SumHavaItem"},
    };
    PlayDataManaAllMediator::MapKisekiID = "kiseki2";
    // One character over the limit: 10000 arrive. The id set above serves as the key of this
    // entry, which is why kiseki2 is among the ended run's keys.
    PlayDataManaAllMediator::MapKisekiData = std::string(10001, 'x');
    // Takes away what the login itself has sent, which would otherwise be counted with the first
    // job.
    EXPECT_EQ(keysOf(takeUserData()), "ABTest Sys VerList");

    std::map<std::string, std::string> sent;
    for (const auto& [job, keys] : kKeys) {
        ZandriMana::SetData(job);
        // Each job must be sent before the next is asked for, since jobs asked for together are
        // not all sent.
        game.wait(kOnePass);
        const Json data = takeUserData();
        EXPECT_EQ(keysOf(data), keys) << "job " << job;
        // Several jobs send the same key, and the later value replaces the earlier one here.
        for (const auto& [key, value] : data.members())
            sent[key] = *value.text();
    }
    EXPECT_EQ(sent["Coin"], "1234.5");
    EXPECT_EQ(sent["Crystal"], "6");
    EXPECT_EQ(sent["HP_s"], "0.7");
    EXPECT_EQ(sent["GameOverTimes"], "7");
    EXPECT_EQ(sent["KirokuCoinCrystal"], "[1,2.5]");
    EXPECT_EQ(sent["SoubiItem"], "[-1,-2]");
    EXPECT_EQ(sent["SoubiSkill"], "[-1]");
    EXPECT_EQ(sent["kiseki2"].size(), 10000U);
    EXPECT_NE(sent["SumHavaItem"].find(":2,"), std::string::npos) << sent["SumHavaItem"];
    EXPECT_NE(sent["SumUseItem"], sent["SumHavaItem"]);
}

TEST_F(Uploads, RequestsDuringAWaitBecomeOneRunWithFreshValues) {
    // This first upload starts the wait that the following requests fall into.
    ZandriMana::SetData(kPurchaseJob);
    game.wait(kOnePass);
    takeUserData();
    // The three requests take up 27 seconds and none of them is sent in that time.
    for (int i = 0; i < 3; ++i) {
        ZandriMana::SetData(kPurchaseJob);
        game.wait(9);
    }
    EXPECT_EQ(keysOf(takeUserData()), "");
    // Changed after the last request, yet 5 is what arrives: values are read when the upload runs,
    // not when it is asked for. The 35 seconds after it show that the three requests became a
    // single run.
    DataVIro38::inst->setCoin(5);
    game.wait(5);
    EXPECT_EQ(takeUserData()["Coin"].text(), "5");
    game.wait(35);
    EXPECT_EQ(keysOf(takeUserData()), "");
}

TEST_F(Uploads, OfTwoSnapshotsOrEventsAtOnceOnlyTheFirstIsSent) {
    ZandriMana::SetData(kCurrentRunJob);
    // Asked for second, but this is the snapshot that goes out: GameOverTimes belongs to the ended
    // run and Crystal to the current run alone. For snapshots the order of asking does not decide,
    // while for the two events below the earlier one wins. The loser is dropped, as it is still
    // absent after 35 seconds.
    ZandriMana::SetData(kEndedRunJob);
    ZandriMana::SetEvent_Test();
    ZandriMana::SetEvent("Second", kNoBody);
    game.wait(35);
    EXPECT_TRUE(userData()["GameOverTimes"].text());
    EXPECT_FALSE(userData()["Crystal"].text());
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"Game_QVR_TestEvent null"});
}

TEST_F(Uploads, EachEventCarriesItsBody) {
    const MapInfoOne_OPD& node = *MapSelectMediator::GetMaxLVClearMap();
    // The event bodies are read from static fields that hold the latest battle, absorption, slot
    // and purchase. The test fills them by hand, so no screen has to be opened.
    PlayDataManaAllMediator::TempMapInfoUID = node.MapInfoUID();
    LayerUI_ItemKyusyu::SumExp = 40;
    KaziyaMana::CurrentSlotID = 1;
    LayerUI_TownShop::TempProduct = "Potion";
    LayerUI_TownShop::TempCost = 30;
    const std::string place =
        fmt::format(R"("MapInfoUID":{},"OneMapIntID":{})", node.MapInfoUID(), node.GetOneMapIntID());
    // Lists such as SoubiItem travel as JSON text inside a string, hence the quotes around the
    // brackets, while numbers are sent bare.
    const std::pair<EventBody, std::string> kBodies[]{
        {kBattleStartBody,
         fmt::format(R"({},"BaseLV":{},"BattleLV":{})", place, node.GetMapBaseLV(), node.GetMapBattleLV())},
        {kBattleClearBody, place + R"(,"Crystal":6,"Coin":1234.5,"HP_s":0.7)"},
        {kGameOverBody,
         fmt::format(
             R"("GameOverTimes":7,"SoubiItem":"[-1,-2]","SoubiSkill":"[-1]","CurrentBestClearMapLV":{0},)"
             R"("CurrentAllClearTimes":{1},"CurrentAllPlayTimes":{1},"KirokuCoinCrystal":"[1,2.5]")",
             MapSelectMediator::GetMaxLVClearMapLV(), MapSelectMediator::GetAllPlayTimes())},
        {kAbsorptionBody, R"("UseExp":40)"},
        {kSlotUnlockBody, R"("CurrentSlotID":1)"},
        {kPurchaseBody, R"("Product":"Potion","Cost":30,"Coin":1234.5)"},
        {kSkillSlotBody, R"("CurrentSlotID":1,"SkillSlotLV":false)"},
    };
    for (const auto& [id, body] : kBodies) {
        ZandriMana::SetEvent("Name", id);
        game.wait(0.1);
        EXPECT_EQ(takeEvents(), std::vector{"Game_QVR_Name {" + body + "}"});
    }
}

TEST_F(Uploads, TheArenaRecordWaitsForTheStatisticsInFlightAndAlwaysAnswers) {
    // Statistics are whole numbers, so 321.9 has to arrive as 321, cut off and not rounded.
    DataVI38W::SetOtherDict(DataVI38W::OtherDictID::Slime1MyMaxRecord, 321.9);
    std::string outcome;
    const auto sendRecord = [&] {
        ZandriMana::SetToukei_Slime_Fast([&] { outcome += "sent "; }, [&] { outcome += "failed "; });
        game.wait(kOnePass);
    };
    ZandriMana::SetToukei();
    // Goes on as soon as the first statistic is in the table, so that the record is asked for as
    // close as possible to the other upload.
    game.waitFor("the statistics", [&] { return !statistics().empty(); });
    sendRecord();
    auto values = statistics();
    EXPECT_EQ(values.size(), 7U);
    EXPECT_EQ(values["Slime1"], 321);
    EXPECT_EQ(values["最高到達LV"], DataVI38W::AllBestLV());
    EXPECT_EQ(values["ゲームオーバ回数"], 7);
    // The save said 987.75 and the clock has run on since, hence the tolerance.
    EXPECT_NEAR(values["PlayTime"], 988, 2);
    for (const char* name : {"ステージ数", "ItemTimes", "スキル数"})
        EXPECT_GT(values[name], 0) << name;

    // With uploads switched off the caller still gets its answer, through the failure callback.
    // The outcome string would also reveal a second answer to either request.
    DebugCheckBox::inst->isDisabaleZandraUpload = true;
    sendRecord();
    EXPECT_EQ(outcome, "sent failed ");
}
