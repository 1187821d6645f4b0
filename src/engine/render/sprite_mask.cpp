/*
 * Adds the mask's shape as one white quad, or nothing without a sprite.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"

namespace engine {

void SpriteMask::draw(Batcher& batcher) {
    if (sprite) batcher.quad(*sprite->texture, sprite->rect(), sprite->uv, kWhite);
}

} // namespace engine
