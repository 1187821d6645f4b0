// The coloured rims that mark bosses and enemy shots. Rims come in a few widths, each made for one scale of
// picture; a picture takes the one for its class of scale, so within a class its rim widens with it.
#pragma once

#include "engine/render/material.h"

namespace outline {

inline constexpr engine::Color kWaveBoss = engine::Color::rgb(0xffb648);
// Shots with hit points have this one too.
inline constexpr engine::Color kLastBoss = engine::Color::rgb(0xff4660);
inline constexpr engine::Color kShot = engine::Color::rgb(0xfff0a0);

inline engine::Material material(engine::Color color, float scaleClass) {
    constexpr float kWidth = 2.2f;
    return {.outlineColor = color, .outlineWidth = kWidth / scaleClass};
}

} // namespace outline
