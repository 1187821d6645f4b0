/*
 * Follows the login from the first account to the reading of title data, with the service present,
 * late, switched off or in disagreement with the save. Resetting the server takes the service away
 * and startService brings it back, while the game keeps retrying on its own clock. Tests then
 * compare three places: the game's static state, the save file, and the service's database, which
 * operate reaches directly.
 */
#include "debug/switches.h"
#include "online/app_version.h"
#include "save/main_record.h"
#include "save/save_store.h"
#include "save/second_record.h"
#include "service/accounts.h"
#include "shell/windows/pop_windows.h"
#include "support/online_test.h"

using Ids = std::vector<std::string>;
using Login = OnlineTest;

TEST_F(Login, MakesAndNamesTheAccountAndSavesItsIdAtOnce) {
    startOnline("");
    const std::string own = PlayerIDMana::GetUID();
    const Ids saved = QVRStashMana(DataVIro38::kPath).Load<Ids>("uuid");
    // Asserted rather than expected because the next lines index into the list. The test never
    // asks for a save, so the ids must have been written by the login itself.
    ASSERT_GE(saved.size(), 2U);
    EXPECT_EQ(saved[0], own);
    EXPECT_EQ(saved[1], service::accounts::playerIdOf(own));
    EXPECT_GT(PlayerIDMana::GetNID(), 0);

    const std::string name = operate([&](auto& db) { return service::accounts::logIn(db, own).displayName; });
    EXPECT_TRUE(name.starts_with("Linux ")) << name;
    EXPECT_LE(name.size(), 23U);
    EXPECT_EQ(userData()["VerList"].text(), "[141]");
    EXPECT_EQ(userData()["Sys"].text(), "[Android:-1,LanDevice:en,LanSelect:en]");
}

TEST_F(Login, JoinsAServiceThatComesUpLaterAndForgetsWhatWasAskedBefore) {
    server.reset();
    drive::Session& game = startOnline();
    // Asked for before there is a login, so it is dropped rather than queued: after joining, Sys
    // has been uploaded but Coin has not.
    ZandriMana::SetData(backend::kPurchaseJob);
    game.wait(25);
    EXPECT_FALSE(ZandriMana::isLoggedIn());

    startService();
    game.wait(10 + kOnePass);
    EXPECT_TRUE(userData()["Sys"].text());
    EXPECT_FALSE(userData()["Coin"].text());
}

TEST_F(Login, StopsTryingOnceTheBackendIsSwitchedOff) {
    server.reset();
    drive::Session& game = startOnline();
    game.wait(5);
    DebugCheckBox::inst->isDisabaleZandra = true;
    startService();
    // Three times the 10 seconds that a retry is given in the test above, so a login that was
    // still being tried would have happened by now.
    game.wait(30);
    EXPECT_FALSE(ZandriMana::isLoggedIn());
}

TEST_F(Login, ASaveThatRecordsAnotherAccountStartsANewIdentity) {
    server.reset();
    drive::Session& game = startOnline();
    const std::string before = PlayerIDMana::GetUID();
    // The own id stays, but the player id beside it is not the one that the service derives from
    // it. The login notices the mismatch and goes on under a new own id, whose number must be
    // above the recorded 77.
    DataVIro38::inst->uuid.value() = {before, "somebody else", "77"};

    startService();
    game.waitFor("the login", &ZandriMana::isLoggedIn, 11);
    game.wait(kOnePass);
    EXPECT_NE(PlayerIDMana::GetUID(), before);
    EXPECT_EQ(player(), service::accounts::playerIdOf(PlayerIDMana::GetUID()));
    EXPECT_GT(PlayerIDMana::GetNID(), 77);
    EXPECT_TRUE(userData()["Sys"].text());
}

TEST_F(Login, WithNoTitleIdTheBackendIsSwitchedOff) {
    start({.offline = true});
    EXPECT_TRUE(DebugCheckBox::inst->isDisabaleZandra);
    EXPECT_FALSE(ZandriMana::isLoggedIn());
}

TEST_F(Login, OperatorValuesOfTheWrongFormNeitherBanNorSwitch) {
    server.reset();
    drive::Session& game = startOnline();
    startService();
    operate([](service::Database& db) {
        // The player id follows from the own id alone, so the rows can be written before the game
        // has logged in. No frame runs between the service's start and this insert, so the login
        // finds them there.
        const std::string id = service::accounts::playerIdOf(PlayerIDMana::GetUID());
        db.run("INSERT INTO user_data VALUES (?, 'Kinsi', '11'), (?, 'ChangeID', '')", id, id);
    });
    game.wait(15);
    ASSERT_TRUE(ZandriMana::isLoggedIn());
    EXPECT_FALSE(SystemDataInit::CheckVerUpd(false));
    EXPECT_FALSE(PopWindowMediator::IsCommonPopWindowOpen());
}

TEST_F(Login, TitleDataIsParsedCachedAndReadAgainOnlyAfterItsWait) {
    drive::Session& game = startOnline();
    ASSERT_TRUE(ZandriMana::NetSettingsAD && ZandriMana::NetSettingsVerUP && ZandriMana::NetSettingsRanking);
    EXPECT_EQ(ZandriMana::NetSettingsAD->ToString(), "AD:1,1,0,0,0,ChangeReward:0");
    EXPECT_EQ(ZandriMana::Ranking::ToStrings(*ZandriMana::NetSettingsRanking), "ID:1,1,");

    operate([](service::Database& db) { db.run("INSERT INTO title_data VALUES ('AD', 'not JSON')"); });
    const std::string notices = JsonHelper::ToJson<ZandriMana::VerUP>({{.Batu = 1, .NewVer = 150}});
    setTitleData("VerUP", notices);
    ZandriMana::GetTitleData();
    // One long step of the clock. About 1100 seconds after the first reading the cached values
    // still stand, although the request was made and the table has changed.
    game.frame(1100);
    game.wait(kOnePass);
    EXPECT_TRUE(ZandriMana::NetSettingsAD);

    // Another 100 seconds pass the wait, and the values are read again. Text that cannot be parsed
    // then clears the old AD setting instead of leaving it in force.
    game.frame(100);
    game.wait(35);
    EXPECT_FALSE(ZandriMana::NetSettingsAD);
    EXPECT_EQ(ZandriMana::NetSettingsVerUP->at(0).NewVer, 150);
    // The notices are saved as the raw text received, so that a later run can parse them before it
    // has an answer.
    EXPECT_EQ(QVRStashMana(DataVIro59::kPath).Load<std::string>("NetSettingsVerUP"), notices);
}
