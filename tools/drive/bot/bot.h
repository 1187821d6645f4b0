// A player who never tires. It reads the game's state but acts only through input, at a person's pace, and
// it picks the game up wherever that stands: on any screen, under any window.
#pragma once

#include "drive/bot/hand.h"
#include "engine/core/random.h"

#include <array>
#include <optional>

namespace drive {

// One normal battle that the bot saw to its end.
struct BattleReport {
    int run = 0; // from 1
    int level = 0;
    int enemyGroup = 0;
    bool won = false;
    double seconds = 0;
    double hpBefore = 0; // 0 to 1
    double hpAfter = 0;
    double swordDamage = 0;
    double skillDamage = 0;
};

class Bot {
public:
    // Its aim has a generator of its own, so that it does not change the game's luck.
    Bot(Session& session, std::int32_t seed) : session_(session), hand_(session), random_(seed) {}

    // Plays until so many more battles have ended and the map takes input. Throws Failure when nothing has
    // advanced for five minutes of game time.
    void play(int battles);

    // Of the last `play`: its battles, and the errands that went otherwise than the bot expected.
    std::vector<BattleReport> battles;
    std::vector<std::string> surprises;

private:
    void step(const View& view);
    void fight(const View& view);
    void report();
    void passGameOver(const View& view);
    bool readPage(const engine::Node& window);
    void runErrands();
    void watchProgress(const View& view);

    Session& session_;
    Hand hand_;
    engine::Random random_;

    // The errands already tried since the last battle. One that fails is not tried again before the next.
    std::size_t errandsDone_ = 0;
    int battlesEnded_ = 0;
    int run_ = 1;
    double hpBefore_ = 1;
    std::array<double, 3> progress_{};
    double progressTime_ = 0;
};

} // namespace drive
