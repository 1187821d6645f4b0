// The jump of a ground pattern: how far and how high it goes, how long it takes, and the pause after it.
#pragma once

class EnemyData_OnPlayerData;

struct Gait {
    // One enemy's own, from its movement code and its speed. It draws.
    static Gait of(const EnemyData_OnPlayerData& data);

    float width = 0;
    float height = 0;
    float seconds = 0;
    float pause = 0;
    // What some patterns settle besides, between drawing the width and the rest: a halt on the way (0 for
    // none), and how many small jumps of the first round lie behind it already.
    float halt = 0;
    int smallJumps = 0;
};
