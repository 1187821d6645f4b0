// Rewarded videos.
#pragma once

#include "engine/scene/component.h"

class QVRMovieRewardMana : public engine::Component {
public:
    static inline QVRMovieRewardMana* inst = nullptr;

    void BattleStartFeedOut(int MapBaseLV);
    void GameOver();
    void OpenTown();
};

class ADGameMana : public engine::Component {
public:
    void InstInit();
};
