// One line of a leaderboard.
#pragma once

#include "engine/core/callback.h"

#include <string>
#include <vector>

struct LeaderboardPlayerOne {
    std::string DisplayName;
    int Position = 0; // 0 is the best
    int Value = 0;
    bool IsMy = false; // whether it is this player's
};

using LeaderboardAction = engine::Callback<void(const std::vector<LeaderboardPlayerOne>&)>;
