// Rewarded videos, as the rest of the game sees them: playing one for a reward, and the schedule of the map's
// bonus button, which comes now and then and leaves again if it is ignored.
#pragma once

#include "engine/scene/component.h"
#include "online/ads/video_adapters.h"

class MapSelectMovieRewardButton;

class QVRMovieRewardMana : public engine::Component {
public:
    static inline QVRMovieRewardMana* inst = nullptr;

    QVRMovieRewardMana(VideoNetwork& first, VideoNetwork& second);
    ~QVRMovieRewardMana() override { inst = nullptr; }

    MapSelectMovieRewardButton* _MapSelectMovieRewardButton = nullptr;

    void InstInit();

    // The schedule's moments: a battle starts behind the black screen, a town opens, a run ends.
    void BattleStartFeedOut(int MapBaseLV);
    void OpenTown();
    void GameOver() { ButtonOFF(false); }

    // Plays a video. `reward` runs at most once, and not at all when the video is closed early.
    void Show(const engine::Action& reward);
    // Runs the reward action and forgets it.
    void MovieComplete();
    // Tells the player that no video could be played.
    static void PlayFailed();

    void onFrame() override;

private:
    // The button may come again that many seconds from now.
    void SetTime(double tNextTime);
    bool IsTimeOK() const;
    void ButtonON();
    void ButtonOFF(bool isMovieStart);

    MovieRewardAdrill _MovieRewardAdrill;
    QVRMovieRewardADW _QVRMovieRewardADW;
    engine::Action MovieCompleteAct;

    double appTime = 0;
    // The mark that SetTime made, by the device's clock and in appTime.
    double GetDeviceNowTime = 0;
    double GetAppNowTime = 0;
    double NextTime = 0;
    // Battles started while the button shows, and how many send it away.
    int MapStartTimes = 0;
    int MapStartTimesMax = 0;
};

// Start-up's handle on the ads.
class ADGameMana : public engine::Component {
public:
    QVRMovieRewardMana* _QVRMovieRewardMana = nullptr;

    void InstInit() const { _QVRMovieRewardMana->InstInit(); }
};
