// How a picture is put on the screen. The default is plain alpha blending, and the effects combine.
// Normal, additive and flashing pictures share a batch; each of the other effects costs a draw call.
#pragma once

#include "engine/core/color.h"

namespace engine {

struct Material {
    // Adds light instead of covering what is behind.
    bool additive = false;
    // A flat colour laid over the picture's shape; its alpha is how much of it shows.
    Color flash = kClear;
    // A rim round the picture's shape, this many of the sprite's units wide. For simple sprites and images.
    Color outlineColor = kWhite;
    float outlineWidth = 0;
    // The picture fills its frame `repeat` times over and wraps round. The frame starts `scroll` pictures in,
    // plus `scrollSpeed` each second, so a positive speed moves the picture left or down.
    Vec2 repeat{1, 1};
    Vec2 scroll;
    Vec2 scrollSpeed;
    // Holes with glowing edges eat the picture: whole at 0, gone at 1.
    float burn = 0;
    Color burnColor = Color::rgb(0xff8a2a);
    // Chooses the pattern of the holes.
    float burnSeed = 0;

    bool wraps() const { return repeat != Vec2(1) || scroll != Vec2(0) || scrollSpeed != Vec2(0); }
    bool hasEffect() const { return flash.a > 0 || outlineWidth > 0 || burn > 0 || wraps(); }

    friend bool operator==(const Material&, const Material&) = default;
};

inline const Material kNormal{};
inline const Material kAdditive{.additive = true};

} // namespace engine
