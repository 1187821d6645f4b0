// Fades the graphics on and below its node together, and can let touches pass through them.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Group : public Component {
public:
    // Multiplies with the groups above. Graphics are still hit at 0.
    float alpha = 1;
    // False lets every touch pass through.
    bool blocksTouches = true;
};

} // namespace engine
