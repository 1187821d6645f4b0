/*
 * Lets a graphic draw itself only when no canvas is found among its parents.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

bool Graphic::drawsItself() const {
    return node().getInParents<Canvas>() == nullptr;
}

} // namespace engine
