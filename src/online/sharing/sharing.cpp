#include "online/sharing/sharing.h"

#include "data/localize.h"
#include "debug/switches.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/capture.h"
#include "engine/render/png.h"
#include "map/map_facade.h"
#include "online/addresses.h"
#include "online/ads/banner.h"
#include "shell/audio/music.h"
#include "shell/audio/sound_effects.h"
#include "shell/camera/screen_fitting.h"
#include "shell/screens/tutorials.h"
#include "shell/util/log.h"
#include "shell/windows/pop_windows.h"

namespace device = engine::device;

namespace {

// Before the picture is taken, and after.
constexpr float kPauseSeconds = 0.3f;
// An inset that went through world units may come back a hair short of its whole row.
constexpr float kRowSlack = 1e-3f;

// Tells the player when nothing may leave the game.
bool mayGoOutside() {
    if (!device::networkReachable()) {
        PopWindowMediator::StartCommonTitleMesageTap("", L::Main("インターネットに接続して"));
        return false;
    }
    if (DebugCheckBox::inst->isDebugTestVer) {
        PopWindowMediator::StartCommonTitleMesageTap(L::Main("未完成"), L::Main("未完成"));
        return false;
    }
    return true;
}

// The insets are in world units, and the frame may be drawn smaller than the screen: each is taken in
// whole rows of the frame. The picture is the frame's height less both insets, counted from its bottom edge.
engine::Picture withoutInsets(const engine::Picture& frame) {
    const float rowsPerUnit =
        static_cast<float>(frame.height) / (engine::screen::size().y * ScreenMana::ScreenResH_x);
    const auto rows = [rowsPerUnit](float inset) { return engine::toInt(inset * rowsPerUnit + kRowSlack); };
    const float topInset =
        QVRAdsMana::IsCurrentBannerShow() ? SafeAreaUIAdjust::topH : SafeAreaUIAdjust::topHNoAD;
    const int rowsLeftOut = rows(topInset) + rows(SafeAreaUIAdjust::bottomH);
    const int height = frame.height - rowsLeftOut;
    if (height <= 0) return {};

    const std::ptrdiff_t rowBytes = std::ssize(frame.pixels) / frame.height;
    return {frame.width, height, {frame.pixels.begin() + rowsLeftOut * rowBytes, frame.pixels.end()}};
}

// Whether the file was written.
engine::Task<bool> saveScreenshot(std::string path) {
    engine::Capture capture;
    capture.requestPixels();
    co_await engine::wait::endOfFrame();
    const engine::Picture picture = withoutInsets(capture.pixels());
    co_return !picture.pixels.empty() && engine::writeRgbPng(picture, path);
}

engine::Task<> saveScreenshotOrWarn(std::string path) {
    const bool saved = co_await saveScreenshot(path);
    if (!saved) engine::log::warning("The screenshot could not be written to " + path);
}

// A desktop has no share sheet, so the player is told where to find the picture and the words.
void handOver(const std::string& path, const std::string& text) {
    QVRLog::Log("Image");
    std::string message =
        L::Main("共有画像の場所") + "\n<size=85%><color=#B9B2D9>" + path + "</color></size>";
    if (device::setClipboard(text)) {
        message += "\n\n" + L::Main("共有文をコピーしました");
    } else {
        engine::log::warning("The text to share could not be put on the clipboard");
    }
    PopWindowMediator::StartCommonTitleMesageTap(L::Main("共有の題"), message).OP_AllTextOK();
}

} // namespace

void SnsMana::BUTTON_Share(engine::Node& visibleOFFButton) {
    if (&visibleOFFButton == mapSelectButtonObj && !MapSelectMediator::IsMSMC_OK()) return;
    AudioMana_Sound::Sound_System_Click(false);
    if (TutorialMana::IsFirstGameOverGetItemEq())
        return PopWindowMediator::StartSimpleMesage(L::Main("現在この操作は無効です"));
    if (!mayGoOutside()) return;
    QVRLog::Log("Share");
    tempVisibleOFFButtons.push_back(&visibleOFFButton);
    visibleOFFButton.setActive(false);
    AudioMana_BGM::BGMFeedOutFromOutClass();
    Share();
}

void SnsMana::Share() {
    if (!isShareing) engine::spawn(*this, shareRoutine());
}

engine::Task<> SnsMana::shareRoutine() {
    isShareing = true;
    co_await engine::wait::seconds(kPauseSeconds);

    const bool saved = co_await saveScreenshot(GetImagePath());
    if (saved) {
        handOver(GetImagePath(), TweetStr());
    } else {
        PopWindowMediator::StartCommonTitleMesageTap(L::Main("エラー"), L::Main("共有画像を保存できません"));
    }

    co_await engine::wait::seconds(kPauseSeconds);
    for (engine::Node* button : std::exchange(tempVisibleOFFButtons, {}))
        button->setActive(true);
    AudioMana_BGM::BGMFeedInFromOutClass();
    isShareing = false;
}

void SnsMana::SS() {
    engine::spawn(*this, saveScreenshotOrWarn(GetImagePath()));
}

std::string SnsMana::GetImagePath() {
    return device::dataFolder() + "/ssimage.png";
}

std::string SnsMana::TweetStr() {
    const std::string hashtag = L::EqualContry(L::E::JA) ? "#ソードウォード" : "#SWORDWARD";
    return "\n\n" + hashtag + "\n\n[iPhone]\n" + QVRURL::url_Ios() + "\n\n[Android]\n" +
           QVRURL::url_Android();
}

void SnsMana::ReviewPopFromLV100() {
    if (DebugCheckBox::inst->isDebugTestVer) return;
    const std::string text = "<align=\"center\">\n" + L::Main("評価1") + "\n\n" + L::Main("評価2") + "\n" +
                             L::Main("評価3") + "\n";
    PopWindowMediator::StartCommonTitleMesageButton2(L::Main("ソードウォード"), text,
                                                     L::Button("レビュー評価"),
                                                     "<size=88%>" + L::Button("今後表示しない"), OpenReview)
        .OP_ChangeButton1Size(226, 94)
        .OP_ChangeButton2Size(224, 88)
        .OP_SetWH(820, 560)
        .OP_AllTextOK();
}

// A game that no store lists has no page to open. Few desktops know the store's own kind of address.
void SnsMana::OpenReview() {
    if (!mayGoOutside()) return;
    const bool listed = !QVRURL::url_Android().empty();
    if (!listed || !device::openUrl("market://details?id=" + QVRURL::_androidID()))
        OpenURL(QVRURL::url_Android());
}

void SnsMana::OpenURL(std::string_view address) {
    if (!device::openUrl(address)) PopWindowMediator::StartSimpleMesage(L::Main("ページを開けません"));
}
