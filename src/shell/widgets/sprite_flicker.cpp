/*
 * Varies a node's picture and width each frame, scaling from the width saved at the start so that
 * the random factors never build up.
 */
#include "shell/widgets/sprite_flicker.h"

#include "engine/core/random.h"
#include "shell/util/transform_extension.h"

void SSAnimetion::onStart() {
    xs_ = node().scale().x;
}

void SSAnimetion::onFrame() {
    if (spA.empty()) return;
    engine::Random& random = engine::cosmeticRandom();
    sr->sprite = spA[static_cast<std::size_t>(random.range(0, static_cast<int>(spA.size())))];
    TransformExtension::SetScaleX(node(), xs_ * random.range(0.95f, 1.05f));
}
