// The busy overlay: a spinner on a layer that swallows every touch while the game waits for the network.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Group;
class Image;
} // namespace engine

class SousaHunouLayer : public engine::Component {
public:
    engine::Group* cg = nullptr;
    engine::Image* kurukuruImage = nullptr;

    // `fastFeed` skips the fade. Touches are blocked from Open until the fade-out is over.
    void Open(bool fastFeed);
    void Close(bool fastFeed);

    void onFrame() override;

private:
    bool isOpen_ = false;
    bool delayFeed_ = false; // fading out
    float delayTime_ = 0;    // how far, 0 to 1
};
