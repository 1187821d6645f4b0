/*
 * Carries each network event from the thread that reports it, through the main-thread queue, to
 * handle() and on to the mediator. The two subclasses differ in when they ask their network for a
 * video.
 */
#include "online/ads/video_adapters.h"

#include "online/ads/video_mediator.h"
#include "shell/loop/main_thread_queue.h"

#include <utility>

using Event = VideoNetwork::Event;

VideoAdapter::VideoAdapter(VideoNetwork& network) : network_(network) {
    // The network keeps a callback that points at this adapter, so the adapter must stay at its
    // address while events can come.
    network.onEvent = [this](Event event) {
        QVRUpdate::AddMainThreadRunFunction([this, event] { handle(event); },
                                            &identities_[static_cast<std::size_t>(event)]);
    };
}

bool VideoAdapter::Show() {
    if (!IsLoaded()) return false;
    network_.play();
    return true;
}

void VideoAdapter::handle(Event event) {
    switch (event) {
    // The mediator is not told; the video simply stays unloaded.
    case Event::LoadFailed: return;
    case Event::Started: return QVRMovieRewardMediator::Callback_PlayStart();
    case Event::PlayFailed: return QVRMovieRewardMediator::Callback_PlayFailed();
    case Event::Rewarded: return QVRMovieRewardMediator::Callback_PlayCompOrRewardOK();
    case Event::Closed: return QVRMovieRewardMediator::Callback_Close();
    }
}

void MovieRewardAdrill::LoadStart() {
    // The flag is set by the same step that tests it, so further calls ask for nothing until
    // handle() clears it.
    if (!std::exchange(hasRewardedAd_, true)) network_.load();
}

bool MovieRewardAdrill::Show() {
    // If nothing was requested, this play may still be refused, but a video is then on its way for
    // a later one.
    LoadStart();
    return VideoAdapter::Show();
}

void MovieRewardAdrill::handle(Event event) {
    if (event == Event::LoadFailed || event == Event::PlayFailed || event == Event::Closed)
        hasRewardedAd_ = false;
    // The flag must be cleared first, or this request would be ignored.
    if (event == Event::Closed) LoadStart();
    VideoAdapter::handle(event);
}

void QVRMovieRewardADW::LoadStart() {
    if (!IsLoaded()) network_.load();
}
