// The figures by which a script follows the player's progress.
#pragma once

namespace drive {

struct GameState {
    // All 0 until the saves are loaded.
    static GameState read();

    double coins = 0;
    double crystals = 0;
    double hp = 0; // 0 to 1
    int bestLevel = 0;
    int gameOvers = 0;
    // Normal battles since this process began, and the living enemies on the field.
    int battlesWon = 0;
    int battlesLost = 0;
    int enemies = 0;
};

} // namespace drive
