// The sword beside the hero in the status, which grows to its present size and glints as it does.
// Only a sword too tall for the picture makes it draw back, hero and all, so that the two stay true to scale.
#pragma once

#include "engine/scene/component.h"

#include <array>

namespace engine {
class Image;
}

// On the node that holds both the hero and the sword.
class SwordPortrait : public engine::Component {
public:
    // Grows or shrinks to that scale, after a short wait.
    void SetSordScaleAnime(float size);

    void onEnable() override { onAfterFrame(); }
    void onAfterFrame() override;

    engine::Node* sordTF = nullptr;
    // The lights over it; the first two are the brighter.
    std::array<engine::Image*, 6> sordTFLith{};
    // How tall the sword may stand, in the parent's units.
    float room = 0;

private:
    void grow();

    float setSordScaleAnimeSize = 0;
    // The scales at which the last tween began and ends.
    float grownFrom = 0;
    float grownTo = 0;
};
