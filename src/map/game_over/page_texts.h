// What the pages of a game over say, and at what pace.
#pragma once

#include <string>

struct GameOverPage {
    std::string text;
    float wait = 0; // seconds until a tap may turn it
    float leftMargin = 0;
    float textSpeed = 1; // a factor on the time between characters
};

namespace gameOverPages {

// The first game over explains itself in this many pages, of which one announces a gift.
inline constexpr int kLessons = 5;
inline constexpr int kGiftLesson = 1;

GameOverPage lesson(int number);
// Every later one has a single page: the level reached, and the next bonus to reach for.
GameOverPage summary(bool isFirstSummary);

} // namespace gameOverPages
