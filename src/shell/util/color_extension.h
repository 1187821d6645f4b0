// Changes some channels of the colour of a sprite, image or label, and keeps the others.
#pragma once

#include "engine/core/color.h"

namespace ColorExtension {

template <class Tinted>
void SetColorA(Tinted& tinted, float a) {
    tinted.color.a = a;
}

// Gives the new alpha, which stays within 0..1.
template <class Tinted>
float PlusColorA(Tinted& tinted, float a) {
    const float alpha = engine::clamp01(tinted.color.a + a);
    SetColorA(tinted, alpha);
    return alpha;
}

template <class Tinted>
void SetColor(Tinted& tinted, float r, float g, float b, float a) {
    tinted.color = {r, g, b, a};
}

template <class Tinted>
void SetColor(Tinted& tinted, float r, float g, float b) {
    SetColor(tinted, r, g, b, tinted.color.a);
}

} // namespace ColorExtension
