// The root of a layer of the interface.
#pragma once

#include "engine/scene/node.h"

namespace theme {

// A child that covers the main camera's view and draws its graphics at `order` (see layers.h). It is
// kCanvasWidth by kCanvasHeight on a 9:16 screen, and on any other larger in one direction, never smaller.
// `parent` must be unscaled and at the world's origin.
engine::Node& canvas(engine::Node& parent, std::string_view name, int order);

} // namespace theme
