/*
 * Works out the rectangle an image covers and hands it, with the sprite and settings, to
 * SpriteFill for drawing.
 */
#include "engine/ui/image.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace engine {
namespace {

Rect fittedRect(const Node& node, Vec2 shape) {
    // The smaller ratio makes both sides fit: a 20 by 20 sprite in a 100 by 50 node is scaled by
    // 2.5 to 50 by 50. With a pivot of 0.5 it runs from -25 to 25.
    const Vec2 size = shape * std::min(node.size().x / shape.x, node.size().y / shape.y);
    return {-size * node.pivot(), size - size * node.pivot()};
}

} // namespace

void Image::fitNodeToSprite() {
    // Only the difference is added, because the size delta need not equal the node's size.
    if (sprite) node().setSizeDelta(node().sizeDelta() + sprite->size - node().size());
}

Rect Image::drawnRect() const {
    const bool fits = sprite && keepAspect && mode == Mode::Simple;
    return fits ? fittedRect(node(), sprite->size) : node().rect();
}

void Image::draw(Batcher& batcher) {
    SpriteFill{.sprite = sprite ? *sprite : *whiteSprite(),
               .rect = drawnRect(),
               .color = color,
               .material = material,
               .mode = sprite ? mode : Mode::Simple,
               .borderScale = borderScale,
               .vertexColor = vertexColor ? &vertexColor : nullptr}
        .draw(batcher);
}

} // namespace engine
