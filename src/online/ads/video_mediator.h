// Chooses between the two video networks, and decides when a reward is due: once the video has been both
// watched and closed, or at once when neither network can play. Main thread only.
#pragma once

class VideoAdapter;

namespace QVRMovieRewardMediator {

// Starts afresh with these networks. Their order is drawn on first need, by the operator's weights.
void setAdapters(VideoAdapter& first, VideoAdapter& second);

// Whether either network has a video ready.
bool IsLoaded();
// Preloads one video, from the networks in turn.
void LoadStart();
// Plays one for the reward action that QVRMovieRewardMana holds.
void Show();

// The networks' events. A play that fails is tried once more on the other network.
void Callback_PlayStart();
void Callback_PlayFailed();
void Callback_PlayCompOrRewardOK();
void Callback_Close();

} // namespace QVRMovieRewardMediator
