/*
 * Schedules the bonus button and holds the one reward action while QVRMovieRewardMediator plays a
 * video for it. InstInit must come first, as it hands over the adapters that the mediator
 * dereferences. Battle starts load videos, bring the button and count its stay; Show stores the
 * action, and the mediator answers through MovieComplete or PlayFailed.
 */
#include "online/ads/rewarded_video.h"

#include "data/localize.h"
#include "debug/debug_log.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "online/ads/bonus_button.h"
#include "online/ads/video_mediator.h"
#include "save/main_record.h"
#include "shell/util/time.h"
#include "shell/windows/pop_windows.h"

namespace {

// Seconds until the button may come.
constexpr double kAfterStartUp = 195;
constexpr double kAfterLeaving = 210;
constexpr double kAfterVideo = 330;
constexpr double kAfterClockWentBack = 30;

// A beginner is left alone, and so are the first stages of a run.
constexpr int kFewestGameOvers = 2;
constexpr int kLowestLevel = 3;

constexpr int kFewestBattlesShown = 4;
constexpr int kMostBattlesShown = 7;

} // namespace

QVRMovieRewardMana::QVRMovieRewardMana(VideoNetwork& first, VideoNetwork& second)
    : _MovieRewardAdrill(first), _QVRMovieRewardADW(second) {}

void QVRMovieRewardMana::InstInit() {
    inst = this;
    appTime = 0;
    // SetTime takes appTime as its mark, so appTime is zeroed first.
    SetTime(kAfterStartUp);
    _MapSelectMovieRewardButton->node().setActive(false);
    QVRMovieRewardMediator::setAdapters(_MovieRewardAdrill, _QVRMovieRewardADW);
}

void QVRMovieRewardMana::onFrame() {
    appTime += engine::deltaTime();
}

void QVRMovieRewardMana::BattleStartFeedOut(int MapBaseLV) {
    // With too few game overs not even a video is loaded, while a low level, checked after the
    // load, holds back only the button.
    if (DataVIro38::inst->gameOverTiems.value() < kFewestGameOvers) return;
    QVRMovieRewardMediator::LoadStart();
    if (MapBaseLV < kLowestLevel) return;
    if (_MapSelectMovieRewardButton->IsON()) {
        // The battle that brings the button is not counted: with a maximum of 4, the fourth battle
        // after it sends the button away.
        if (++MapStartTimes >= MapStartTimesMax) ButtonOFF(false);
    } else if (IsTimeOK()) {
        ButtonON();
    }
}

void QVRMovieRewardMana::OpenTown() {
    if (!QVRMovieRewardMediator::IsLoaded()) QVRMovieRewardMediator::LoadStart();
}

void QVRMovieRewardMana::Show(const engine::Action& reward) {
    QDEBUG_LOG(AD("video asked for"));
    // Stored before the mediator is called, which may run MovieComplete at once if neither network
    // plays.
    MovieCompleteAct = reward;
    if (!reward) return PlayFailed();
    if (_MapSelectMovieRewardButton->IsON()) ButtonOFF(true);
    QVRMovieRewardMediator::Show();
}

void QVRMovieRewardMana::MovieComplete() {
    QDEBUG_LOG(AD("video watched"));
    // The member is emptied before the action runs, so an action that calls Show again keeps the
    // new one.
    std::exchange(MovieCompleteAct, nullptr)();
}

void QVRMovieRewardMana::PlayFailed() {
    QDEBUG_LOG(AD("video failed"));
    PopWindowMediator::StartCommonTitleMesageTap("", L::Main("エラー"));
}

void QVRMovieRewardMana::SetTime(double tNextTime) {
    GetAppNowTime = appTime;
    GetDeviceNowTime = QVRTime::GetNowTime();
    NextTime = tNextTime;
}

bool QVRMovieRewardMana::IsTimeOK() const {
    if (!QVRMovieRewardMediator::IsLoaded()) return false;
    const double byDevice = QVRTime::GetNowTime() - GetDeviceNowTime;
    const double played = appTime - GetAppNowTime;
    // Either clock may end the wait. If the device's clock was set back an hour during a
    // 210-second wait, byDevice is negative, and more than 30 seconds of play are enough.
    return byDevice > NextTime || played > NextTime || (byDevice < 0 && played > kAfterClockWentBack);
}

void QVRMovieRewardMana::ButtonON() {
    _MapSelectMovieRewardButton->ON();
    MapStartTimesMax = engine::random().range(kFewestBattlesShown, kMostBattlesShown + 1);
}

void QVRMovieRewardMana::ButtonOFF(bool isMovieStart) {
    // The next appearance counts from zero. GameOver comes here even while the button is hidden,
    // which starts the 210-second wait again.
    MapStartTimes = 0;
    _MapSelectMovieRewardButton->OFF(isMovieStart);
    SetTime(isMovieStart ? kAfterVideo : kAfterLeaving);
}
