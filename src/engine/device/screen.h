// The phone's screen as the game sees it. The window is only a view of it and never changes these values.
// Screen positions are pixels of the current resolution, from the bottom left.
#pragma once

#include "engine/core/math.h"

namespace engine::screen {

struct Phone {
    int width = 1080;
    int height = 1920;
    float dpi = 420;
};

// The app's side: chooses the phone, at its native resolution.
void setPhone(const Phone& phone);
const Phone& phone();

// The resolution that the game renders at: native until it asks for another.
int width();
int height();
Vec2 size();
void setResolution(int width, int height);

// The part of the screen that no notch covers.
Rect safeArea();

} // namespace engine::screen
