/*
 * Shows and hides the banner by comparing, each frame, what is wanted with what is shown.
 * BannerShow and BannerHide only change the wish, which is static and so outlives the component;
 * BannerAdrill carries it out once its view is set up.
 */
#include "online/ads/banner.h"

#include "engine/core/clock.h"
#include "online/ads/ad_network.h"
#include "shell/camera/screen_fitting.h"
#include "shell/loop/main_thread_queue.h"

namespace {

constexpr float kSetUpSeconds = 1;
constexpr float kHoldOffSeconds = 3;

} // namespace

void BannerAdrill::StartBanner() {
    engine::spawn(*this, RequestBanner());
}

engine::Task<> BannerAdrill::RequestBanner() {
    co_await engine::wait::seconds(kSetUpSeconds);
    view_.onLoaded = [this] {
        // The network reports from its own thread, so the change to the layout is queued for the
        // main thread.
        QVRUpdate::AddMainThreadRunFunction(
            [this] { SafeAreaUIAdjust::SetAD(view_.heightInPixels() * ScreenMana::ScreenResH_x); }, this);
    };
    // Set last: onFrame may load from now on, and onLoaded has to be in place before that.
    isViewReady_ = true;
}

void BannerAdrill::onFrame() {
    if (!isViewReady_ || isCurrentShow == QVRAdsMana::isBannerWanted()) return;
    isCurrentShow = !isCurrentShow;
    // The first change is always a show, so the ad is loaded then and not again later.
    if (!std::exchange(isLoad, true)) view_.load();
    view_.setShown(isCurrentShow);
}

void QVRAdsMana::BannerShow() {
    // A dropped request is not kept: one made 2 seconds after a hide is lost, and the caller must
    // ask again.
    if (showSeigenTimer <= 0) isBannerShow = true;
}

void QVRAdsMana::BannerHide() {
    isBannerShow = false;
    showSeigenTimer = kHoldOffSeconds;
}

bool QVRAdsMana::IsCurrentBannerShow() {
    return inst && inst->_BannerAdrill->GetIsShow();
}

void QVRAdsMana::onStart() {
    inst = this;
    _BannerAdrill->StartBanner();
}

void QVRAdsMana::onFrame() {
    // Runs on real time, so the hold-off does not depend on the game's clock.
    showSeigenTimer -= engine::realDeltaTime();
}
