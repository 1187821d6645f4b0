/*
 * Places a sprite round its node's origin and leaves the drawing to SpriteFill. Drawing and
 * measuring share the same rectangle and mirror, so the reported area agrees with the picture.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

Vec2 mirrorOf(const SpriteRenderer& renderer) {
    return {renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1};
}

Rect unmirroredRect(const SpriteRenderer& renderer) {
    if (!renderer.sprite) return {};
    if (renderer.mode == FillMode::Simple) return renderer.sprite->rect();
    const Vec2 corner = -renderer.size * renderer.sprite->pivot;
    return {corner, corner + renderer.size};
}

} // namespace

Rect SpriteRenderer::rect() const {
    // Flipping moves a rectangle whose pivot is off centre: -10 to 30 becomes -30 to 10.
    return Affine::from({}, 0, mirrorOf(*this)).bounds(unmirroredRect(*this));
}

Rect SpriteRenderer::bounds() const {
    return node().toWorld().bounds(rect());
}

void SpriteRenderer::draw(Batcher& batcher) {
    if (!sprite) return;
    // The flips go in as `mirror` because SpriteFill draws nothing unless width and height are
    // positive.
    SpriteFill{.sprite = *sprite,
               .rect = unmirroredRect(*this),
               .color = color,
               .material = material,
               .mode = mode,
               .mirror = mirrorOf(*this)}
        .draw(batcher);
}

} // namespace engine
