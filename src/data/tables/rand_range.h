// A number that a table gives as a range, `num` to `num + r` with both ends included.
// Draws come from the game's generator, so they repeat inside a seeded section.
#pragma once

#include "engine/core/random.h"

struct RandRangeInt {
    int num = 0;
    int r = 0;

    int Min() const { return num; }
    int Max() const { return num + r; }
    int Get() const { return engine::random().range(num, Max() + 1); }
};

struct RandRangeFloat {
    float num = 0;
    float r = 0;

    float Max() const { return num + r; }
    float Get() const { return engine::random().range(num, Max()); }
};
