/*
 * Presses the share button on a running map and checks what follows: the picture on disk, the text
 * on the clipboard, the message box and the state of the button. A share spans several frames, so
 * the tests wait for its box, close it, and wait for the button to return before sharing again.
 * The last test covers the review prompt, which uses the same store setting.
 */
#include "data/localize.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/render/png.h"
#include "online/addresses.h"
#include "online/ads/banner.h"
#include "online/sharing/sharing.h"
#include "support/game_test.h"
#include "support/screen_text.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace device = engine::device;

namespace {

class Sharing : public GameTest {
protected:
    // Whether the box that follows the press says this. It is closed again.
    static bool shareSays(drive::Session& game, std::string_view words) {
        game.until("Share");
        game.click("Share");
        game.wait(2);
        const bool says = shows(words);
        game.back();
        // The button is away while a share lasts, so its return shows that the next share can
        // begin.
        game.until("Share", 1);
        return says;
    }
};

} // namespace

TEST_F(Sharing, WritesTheScreenLessTheBannerAndCopiesTheText) {
    drive::Session& game = startOnMap("level-60");
    engine::settings::set(QVRURL::kStoreSetting, "https://store.example/a");
    engine::settings::set(QVRURL::kOtherStoreSetting, "https://store.example/i");
    game.wait(2);
    EXPECT_TRUE(shareSays(game, SnsMana::GetImagePath()));
    EXPECT_EQ(device::clipboard(),
              "\n\n#SWORDWARD\n\n[iPhone]\nhttps://store.example/i\n\n[Android]\nhttps://store.example/a");
    const engine::Picture cropped = engine::readPng(SnsMana::GetImagePath()).value();
    // Eight bits for each of red, green and blue, and no alpha.
    std::ifstream file(SnsMana::GetImagePath(), std::ios::binary);
    // The 26 bytes reach just past the width and height in the PNG header, to the bit depth at
    // index 24 and the colour type at 25.
    std::array<char, 26> header{};
    ASSERT_TRUE(file.read(header.data(), header.size()));
    EXPECT_EQ(header[24], 8);
    EXPECT_EQ(header[25], 2) << "the colour type of RGB";

    // With the banner hidden nothing is cut off, which gives a whole picture to measure the first
    // one against.
    QVRAdsMana::BannerHide();
    EXPECT_TRUE(shareSays(game, SnsMana::GetImagePath()));
    const engine::Picture whole = engine::readPng(SnsMana::GetImagePath()).value();
    EXPECT_EQ(whole.height, 960);
    // The banner takes 60 parts in 800 of the height. On 960 rows that is 72, which leaves 888.
    EXPECT_EQ(cropped.height, 960 - 960 * 60 / 800);
    // The rows that went are the top ones.
    EXPECT_TRUE(std::equal(whole.pixels.end() - 4, whole.pixels.end(), cropped.pixels.end() - 4));
}

TEST_F(Sharing, APressDuringAShareHidesItsButtonUntilThatShareEndsAndSharesOnce) {
    drive::Session& game = startOnMap("level-60");
    auto& sharing = *engine::sceneRoot().find("Online")->get<SnsMana>();
    engine::Node& otherButton = engine::sceneRoot().addChild("OtherShare");
    game.until("Share");
    game.click("Share");
    game.wait(0.1);
    // Called on the component directly, since the normal button cannot be pressed during a share.
    // The second button is hidden at once and comes back when the first share's box is closed, and
    // no second box appears.
    sharing.BUTTON_Share(otherButton);
    EXPECT_FALSE(otherButton.activeSelf());
    game.wait(2);
    EXPECT_EQ(
        std::ranges::count(drive::View::take().windows, std::string_view("MessageBox"), &engine::Node::name),
        1);
    game.back();
    game.until("Share", 1);
    EXPECT_TRUE(otherButton.activeSelf());
}

TEST_F(Sharing, AShareThatCannotBeMadeSaysWhyAndGivesTheButtonBack) {
    drive::Session& game = startOnMap("level-60");
    // A directory in the picture's place makes writing the file fail.
    std::filesystem::create_directory(SnsMana::GetImagePath());
    EXPECT_TRUE(shareSays(game, L::Main("共有画像を保存できません")));
    // The directory is still there, yet the network message is the one shown, so the connection is
    // checked before the picture is written.
    device::setNetworkReachable(false);
    EXPECT_TRUE(shareSays(game, L::Main("インターネットに接続して")));
    EXPECT_EQ(device::clipboard(), "");
}

TEST_F(Sharing, TheReviewPromptOpensTheStoreOnlyWhenAskedToAndThereIsOne) {
    drive::Session& game = startOnMap("level-60");
    const auto answer = [&game](std::string_view button) {
        SnsMana::ReviewPopFromLV100();
        game.until("MessageBox");
        game.click(button);
        return device::lastOpenedUrl();
    };
    // With no store set, even the agreeing button opens nothing. The order of the three answers
    // matters, because the device remembers the last address opened and a success would hide the
    // later refusals.
    EXPECT_EQ(answer("Button1"), "");
    engine::settings::set(QVRURL::kStoreSetting, "https://store.example/a");
    EXPECT_EQ(answer("Button2"), "");
    // The setting decides whether the store opens at all, but the address opened is built from the
    // app's own id.
    EXPECT_EQ(answer("Button1"), "market://details?id=" + QVRURL::_androidID());
}
