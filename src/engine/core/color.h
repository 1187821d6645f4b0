// A colour with straight alpha. Channels may leave 0..1 in arithmetic; drawing clamps them.
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBBAA.
    static constexpr Color rgba(std::uint32_t hex) {
        // For 0xFF800040 the shifts pick out 255, 128, 0 and 64, which become 1, about 0.502, 0
        // and about 0.251.
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
    // From 0xRRGGBB, opaque.
    static constexpr Color rgb(std::uint32_t hex) { return rgba(hex << 8 | 0xFF); }
    static constexpr Color grey(float level) { return {level, level, level, 1}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is multiplied too, so kWhite leaves a colour as it is and a tint with alpha 0.5 halves
    // its opacity.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Blends alpha like the other channels. Halfway from kWhite to kClear is grey at half opacity, so
// fade towards withAlpha(0) to keep the hue bright.
constexpr Color lerp(Color from, Color to, float share) {
    return {lerp(from.r, to.r, share), lerp(from.g, to.g, share), lerp(from.b, to.b, share),
            lerp(from.a, to.a, share)};
}

} // namespace engine
