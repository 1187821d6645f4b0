/*
 * Checks when the player is told to update, and whether that prompt can be closed. Notices come
 * from the service's title data or, until it has answered, from the text saved by an earlier run.
 * The first test asks for the check directly and turns each prompt into a short string. The others
 * go through the title screen, where a closable prompt lets the player on and a ban does not.
 */
#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "online/addresses.h"
#include "online/app_version.h"
#include "save/main_record.h"
#include "save/second_record.h"
#include "service/accounts.h"
#include "shell/windows/pop_windows.h"
#include "support/online_test.h"

namespace {

using Notice = ZandriMana::VerUP;
using UpdatePrompt = OnlineTest;

// What a check shows: "nothing", or the prompt's kind and its last line. The prompt is then taken away.
std::string check(drive::Session& game, bool onlyForced) {
    // The result says whether the player is held back. It must agree with the prompt, which offers
    // a reachable Close button exactly when the player is not.
    const bool stops = SystemDataInit::CheckVerUpd(onlyForced);
    if (!PopWindowMediator::IsCommonPopWindowOpen()) return stops ? "stopped with no prompt" : "nothing";
    game.until("MessageBox");
    game.wait(0.2);
    const drive::View view = drive::View::take();
    EXPECT_NE(stops, view.button("Close") && view.button("Close")->reachable);
    std::string shown = stops ? "forced" : "closable";
    for (const drive::SeenLabel& label : view.labels) {
        // "Version :" has nine characters, so the text after it starts at colon + 9, as in " 141
        // -> 160".
        if (const auto colon = label.text.find("Version :"); colon != std::string::npos)
            shown += label.text.substr(colon + 9);
    }
    // Hidden directly instead of by a button, as a forced prompt has none to close it. Left open,
    // it would be taken for the answer to the next check.
    const_cast<engine::Node*>(view.windows.front())->setActive(false);
    return shown;
}

} // namespace

TEST_F(UpdatePrompt, FollowsTheFirstNoticeThatApplies) {
    drive::Session& game = startOnline();
    const Notice forced{.NewVer = 160};
    const Notice closable{.Batu = 1, .TargetVer = 141, .NewVer = 150};
    // The running version is 141. A closable notice that applies ends the search: the title shows
    // it, while the check for forced notices alone shows nothing and does not go on to the forced
    // one behind it. In the last case each notice fails for its own reason: not newer, meant for
    // version 140, not due for an hour, and ruled out by its Android_Ver.
    const struct {
        std::vector<Notice> notices;
        std::string_view fromTitle;
        std::string_view fromPreview;
    } kCases[]{
        {{forced}, "forced 141 -> 160", "forced 141 -> 160"},
        {{closable, forced}, "closable 141 -> 150", "nothing"},
        {{{.NewVer = 141},
          {.TargetVer = 140, .NewVer = 150},
          {.NewVer = 150, .CheckUnixTime = engine::unixTime() + 3600},
          {.NewVer = 150, .Android_Ver = -2}},
         "nothing",
         "nothing"},
    };
    for (const auto& [notices, fromTitle, fromPreview] : kCases) {
        ZandriMana::NetSettingsVerUP = notices;
        EXPECT_EQ(check(game, false), fromTitle);
        EXPECT_EQ(check(game, true), fromPreview);
    }

    // An earlier run's notices count only until the service has answered.
    DataVIro59::inst->NetSettingsVerUP.setValue(JsonHelper::ToJson<Notice>({forced}));
    // The service's answer still holds the four notices that do not apply, and it hides the saved
    // forced one.
    EXPECT_EQ(check(game, true), "nothing");
    ZandriMana::NetSettingsVerUP.reset();
    EXPECT_EQ(check(game, true), "forced 141 -> 160");
    // They are read once a run.
    DataVIro59::inst->NetSettingsVerUP.setValue(JsonHelper::ToJson<Notice>({}));
    EXPECT_EQ(check(game, true), "forced 141 -> 160");

    // The save has been used by version 150, which is newer than the running 141. This forces a
    // prompt ahead of the notice for 160, with 0 as the new version.
    DataVIro38::inst->VerList.value() = {150, 141};
    EXPECT_EQ(check(game, true), "forced 141 -> 0");
}

TEST_F(UpdatePrompt, AClosableNoticeLetsThePlayerGoOn) {
    setTitleData("VerUP", R"({"Items":[{"Batu":1,"NewVer":150,"Android_Ver":99}]})");
    drive::Session& game = start({.overrides = serviceSettings(), .preset = "second-run"});
    game.until("Start");
    game.click("Start");
    game.until("Close");
    game.wait(4);
    game.click("Close");
    game.until("map");
}

TEST_F(UpdatePrompt, ABannedPlayerGetsNoFurtherThanTheStore) {
    server.reset();
    drive::Session& game = start({.overrides = serviceSettings(), .preset = "second-run"});
    engine::settings::set(QVRURL::kStoreSetting, "https://store.example.org/game");
    startService();
    operate([](auto& db) {
        // Logging in here gives the account's id, and the ban is in place before the game has
        // reached the service.
        service::records::setBanned(db, service::accounts::logIn(db, PlayerIDMana::GetUID()).playerId, true);
    });
    // Long enough for the game's next login attempt, which has to learn of the ban before Start is
    // pressed.
    game.wait(11);
    game.until("Start");
    game.click("Start");
    game.until("Yes");
    game.click("Yes");
    EXPECT_EQ(engine::device::lastOpenedUrl(), "https://store.example.org/game");

    // The prompt comes back after the store was opened, and the back key does not get past it.
    game.until("Yes");
    game.back();
    game.wait(5);
    EXPECT_TRUE(drive::View::take().isReady("MessageBox"));
    EXPECT_EQ(drive::View::take().screenName(), "title");
}
