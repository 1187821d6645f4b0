/*
 * Keeps one state for both adapters and steers loading, playing and rewarding from it. The pattern
 * is drawn by the first call that needs it, after setAdapters has filled the pointers. Show
 * records the adapter it tries, and that adapter's events come back through the callbacks, which
 * retry a failed play or collect the two flags that release the reward.
 */
#include "online/ads/video_mediator.h"

#include "online/ads/rewarded_video.h"
#include "online/ads/video_adapters.h"
#include "online/backend/backend_client.h"
#include "save/second_record.h"
#include "shell/audio/music.h"
#include "shell/util/random.h"

#include <utility>

namespace QVRMovieRewardMediator {
namespace {

// Which networks are used, in which order. Adrill is the first network and ADW the second.
enum class PlayPattern { NonSetting, Adrill_ADW, ADW_Adrill, Adrill, ADW };

struct State {
    VideoAdapter* first = nullptr;
    VideoAdapter* second = nullptr;
    PlayPattern currentPlayPattern = PlayPattern::NonSetting;
    bool ChangeRewardShow = true; // whether shows alternate, as loads do
    unsigned loadTimes = 0;       // its parity says whose turn it is
    VideoAdapter* currentShowAD = nullptr;
    bool hasRetried = false; // only the next failure clears it
    bool isCallback_PlayCompOrRewardOK = false;
    bool isCallbackClose = false;
} state;

// Settings read in this run win over the saved text, and without either the first network leads. A
// weight of 0 or less drops its network: 0 and 30 give ADW alone, while 70 and 30 draw which of
// the two leads.
PlayPattern drawPlayPattern() {
    const std::optional<ZandriMana::AD> weights =
        ZandriMana::NetSettingsAD ? ZandriMana::NetSettingsAD
                                  : ZandriMana::AD::parse(DataVIro59::inst->NetSettingsAD.value());
    if (!weights) return PlayPattern::Adrill_ADW;
    state.ChangeRewardShow = weights->ChangeReward != 0;
    if (weights->Reward_Adrill <= 0) return PlayPattern::ADW;
    if (weights->Reward_ADW <= 0) return PlayPattern::Adrill;
    const float both[]{static_cast<float>(weights->Reward_Adrill), static_cast<float>(weights->Reward_ADW)};
    return QVRRandom::GetIDRandomWeightList(both) == 0 ? PlayPattern::Adrill_ADW : PlayPattern::ADW_Adrill;
}

void InitPlayPattern() {
    // A drawn pattern stays until setAdapters resets the state, so title data that arrives later
    // does not change it.
    if (state.currentPlayPattern == PlayPattern::NonSetting) state.currentPlayPattern = drawPlayPattern();
}

bool usesBoth() {
    return state.currentPlayPattern == PlayPattern::Adrill_ADW ||
           state.currentPlayPattern == PlayPattern::ADW_Adrill;
}

VideoAdapter& preferred() {
    const bool isFirst = state.currentPlayPattern == PlayPattern::Adrill_ADW ||
                         state.currentPlayPattern == PlayPattern::Adrill;
    return isFirst ? *state.first : *state.second;
}

// Any pointer but the second adapter's, null included, gives the second.
VideoAdapter& otherThan(const VideoAdapter* network) {
    return network == state.second ? *state.first : *state.second;
}

VideoAdapter& takeTurn() {
    // The counter moves even when one network is in use. Under Adrill_ADW, counts 0, 1 and 2 give
    // first, second, first.
    const bool isOdd = state.loadTimes++ % 2 == 1;
    return usesBoth() && isOdd ? otherThan(&preferred()) : preferred();
}

bool showOn(VideoAdapter& network) {
    // Recorded before the play, because Callback_PlayFailed finds the other network from it.
    state.currentShowAD = &network;
    return network.Show();
}

bool showOnEither(VideoAdapter& network) {
    return showOn(network) || showOn(otherThan(&network));
}

void forgetPlay() {
    state.isCallback_PlayCompOrRewardOK = state.isCallbackClose = false;
}

void rewardIfDue() {
    // Rewarded and Closed may come in either order; whichever is second pays. Both flags stay set
    // until the next play starts or fails.
    if (state.isCallback_PlayCompOrRewardOK && state.isCallbackClose)
        QVRMovieRewardMana::inst->MovieComplete();
}

} // namespace

void setAdapters(VideoAdapter& first, VideoAdapter& second) {
    // Assigning a whole new State also puts the pattern, the turn counter and the flags back to
    // their defaults.
    state = {.first = &first, .second = &second};
}

bool IsLoaded() {
    InitPlayPattern();
    return state.first->IsLoaded() || state.second->IsLoaded();
}

void LoadStart() {
    InitPlayPattern();
    takeTurn().LoadStart();
}

void Show() {
    InitPlayPattern();
    // A turn is taken only when both networks are in use and shows alternate, so otherwise a show
    // leaves the order of loads alone.
    if (usesBoth() && showOnEither(state.ChangeRewardShow ? takeTurn() : preferred())) return;
    if (!showOnEither(*state.first)) QVRMovieRewardMana::inst->MovieComplete();
}

void Callback_PlayStart() {
    AudioMana_BGM::BGMFeedOutFromOutClass();
    // Without this, flags left from the last rewarded play would pay again at the first Rewarded
    // or Closed of this one.
    forgetPlay();
}

void Callback_PlayFailed() {
    AudioMana_BGM::BGMFeedInFromOutClass();
    forgetPlay();
    VideoAdapter& other = otherThan(state.currentShowAD);
    // A first failure with the other network loaded starts that one and sets the flag. If that
    // play fails too, the set flag stops a third try, is cleared, and the player is told.
    state.hasRetried = !state.hasRetried && other.IsLoaded() && showOn(other);
    if (!state.hasRetried) QVRMovieRewardMana::PlayFailed();
}

void Callback_PlayCompOrRewardOK() {
    state.isCallback_PlayCompOrRewardOK = true;
    rewardIfDue();
}

// After an early close the reward flag is still false, so nothing is paid.
void Callback_Close() {
    AudioMana_BGM::BGMFeedInFromOutClass();
    state.isCallbackClose = true;
    rewardIfDue();
}

} // namespace QVRMovieRewardMediator
