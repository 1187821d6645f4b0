// Makes a sprite flicker: each frame it shows one of its pictures at random, a little wider or narrower.
#pragma once

#include "engine/render/sprite_renderer.h"

#include <span>

class SSAnimetion : public engine::Component {
public:
    engine::SpriteRenderer* sr = nullptr;
    std::span<const engine::Sprite* const> spA;

    void onStart() override;
    void onFrame() override;

private:
    float xs_ = 1; // the x scale that it started with
};
