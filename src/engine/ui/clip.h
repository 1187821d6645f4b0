// Cuts the graphics on and below its node to the node's rectangle, for drawing and for touches.
// The cut is upright: for a turned node it is the box round the rectangle.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Clip : public Component {};

} // namespace engine
