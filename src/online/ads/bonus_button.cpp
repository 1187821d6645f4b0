/*
 * Runs the map's bonus button, which offers a crystal for watching a video. ON and OFF fade it in
 * and out, and a click asks first in a box. Only when the player agrees is the video shown, with
 * MovieComp handed over as the step that announces the prize and pays it.
 */
#include "online/ads/bonus_button.h"

#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "map/map_facade.h"
#include "online/ads/rewarded_video.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/loop/tween_shapes.h"
#include "shell/windows/pop_windows.h"

namespace tween = engine::tween;

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSecondsBetweenShakes = 3.8f;
constexpr int kCrystals = 1;
constexpr int kSharedMapLock = 1;
constexpr const char* kCentred = "<align=\"center\">";

std::string prize() {
    // Uses the same constant as the payment, so the text and the sum paid agree.
    return L::IcoCrystal(1) + "x" + std::to_string(kCrystals);
}

void unlockMap() {
    MapSelectMediator::SetAvailableMSMSC_True(kSharedMapLock);
}

} // namespace

void MapSelectMovieRewardButton::ON() {
    // A repeated call does nothing, so the fade is not started afresh.
    if (std::exchange(isON, true)) return;
    // Clears any tilt that a shake has left behind.
    node().setRotation(0);
    node().setActive(true);
    tween::kill(*cg);
    tween::fade(*cg, 1, kFadeSeconds);
}

void MapSelectMovieRewardButton::OFF(bool noAnime) {
    if (!std::exchange(isON, false)) return;
    tween::kill(*cg);
    if (noAnime) return node().setActive(false);
    // The node stays active until the fade is over, or it would vanish at once. ON stops this fade
    // before it starts its own.
    tween::fade(*cg, 0, kFadeSeconds).onComplete([this] { node().setActive(false); });
}

void MapSelectMovieRewardButton::onFrame() {
    shakeTime += engine::deltaTime();
    // The time starts again from 0 after each shake, so the next one follows 3.8 seconds later at
    // the earliest.
    if (shakeTime < kSecondsBetweenShakes) return;
    shakeTime = 0;
    QVREaser::ShakeRotation(node(), 0.45f, 13, 10, 90, true);
}

void MapSelectMovieRewardButton::BUTTON_ON() {
    // Clicks are ignored while the button fades in or out, so one that is on its way out opens no
    // box.
    if (tween::isRunning(*cg)) return;
    // The map is locked while the box is up. Each way out has to unlock it: closing does so
    // through OP_CloseON, and agreeing does so before the video is asked for.
    MapSelectMediator::SetAvailableMSMSC_False(kSharedMapLock);

    std::string text = kCentred + L::Main("動画広告を見たら以下獲得") + "\n" + prize();
    if (L::EqualContry(L::E::JA)) text += "\n\n" + L::Main("動画広告を見たら以下獲得2");
    const auto watch = [] {
        unlockMap();
        QVRMovieRewardMana::inst->Show(MovieComp);
    };
    PopWindowMediator::StartCommonTitleMesageButton1(L::Main("ボーナス！"), text,
                                                     L::IcoMovie() + L::Button("動画を見る"), watch)
        .OP_CloseON(unlockMap)
        .OP_ChangeButtonCSize(300, 100)
        .OP_SetWH(726, 500)
        .OP_AllTextOK();
}

void MapSelectMovieRewardButton::MovieComp() {
    // Paid when the box closes, not when it opens. The crystal is added before the save, so the
    // save holds it, and the map's display is refreshed last to show the new sum.
    const auto pay = [] {
        DataVI38W::AddCrystal(kCrystals);
        DataVIroSaveMana::DataSave38();
        MapSelectMediator::InfoUPD_HPNum_CoinNum();
    };
    PopWindowMediator::StartCommonTitleMesageButton1(L::Main("クリスタル獲得！"),
                                                     L::Main("以下を獲得しました") + "\n" + prize(), "")
        .OP_CloseON(pay, true);
}
