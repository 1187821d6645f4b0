// The place of a window that is as large as the screen allows (see tall_window_layout.h).
#pragma once

#include "engine/scene/node.h"

#include <limits>

// What a tall window's frame takes from the height of its content: the title's band above it and the margin
// below it.
inline constexpr float kTallWindowChrome = 168;

// Fills the screen less a rim, or, when its content needs less height than that, is only as tall as the
// content and stands in the middle.
void fitTallWindow(engine::Node& body, float contentHeight = std::numeric_limits<float>::infinity());
