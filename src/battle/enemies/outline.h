// The coloured rims that mark bosses and enemy shots. A rim is equally wide whatever the picture's scale.
#pragma once

#include "engine/render/material.h"

namespace outline {

inline constexpr engine::Color kWaveBoss = engine::Color::rgb(0xffb648);
// Shots with hit points have this one too.
inline constexpr engine::Color kLastBoss = engine::Color::rgb(0xff4660);
inline constexpr engine::Color kShot = engine::Color::rgb(0xfff0a0);

inline engine::Material material(engine::Color color, float scale) {
    constexpr float kWidth = 2.2f;
    return {.outlineColor = color, .outlineWidth = scale > 0 ? kWidth / scale : 0};
}

} // namespace outline
