// An unseen shape, the mostly opaque part of a sprite, inside or outside which other drawables show.
// It acts on those that ask for it through `maskInteraction` and whose order lies in its range.
#pragma once

#include "engine/render/drawable.h"

#include <limits>

namespace engine {

struct Sprite;

class SpriteMask : public Drawable {
public:
    explicit SpriteMask(const Sprite* shape = nullptr) : sprite(shape) {}

    const Sprite* sprite;
    // Both ends included.
    int lowestOrder = std::numeric_limits<int>::min();
    int highestOrder = std::numeric_limits<int>::max();

    void draw(Batcher& batcher) override;
    bool drawsItself() const override { return false; }
};

} // namespace engine
