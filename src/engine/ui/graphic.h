// Something that fills its node's rectangle in the UI and can be touched there.
// On or below a canvas it is drawn in sibling order; anywhere else it is drawn in the world at its own
// `order`, and cannot be touched. A bare Graphic draws nothing: it is the invisible touch area.
#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace engine {

class Graphic : public Drawable {
public:
    Color color;
    // Whether raycasts hit it. They do even at alpha 0.
    bool touchable = true;

    // An override applies `color` itself; the groups' alpha and the clipping are the batcher's business.
    void draw(Batcher&) override {}
    bool drawsItself() const final;
};

} // namespace engine
