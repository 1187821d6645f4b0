// What the options' four levels of music and of sound effects mean.
#pragma once

// Each level is half as loud as the one before, and level 3 is off. Any other number leaves `volume` alone.
inline void applyVolumeLevel(int level, float loudest, float& volume) {
    constexpr float kShares[] = {1, 0.5f, 0.25f, 0};
    if (level >= 0 && level <= 3) volume = loudest * kShares[level];
}
