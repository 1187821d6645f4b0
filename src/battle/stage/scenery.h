// What moves the layers of a background. They follow the camera that draws them, after it has moved.
#pragma once

#include "engine/render/sprite_renderer.h"

#include <vector>

// Parallax: at a `movePar` of kWithTheCamera the layer stays in one place on the screen.
class BackScroll : public engine::Component {
public:
    static constexpr float kWithTheCamera = 1.2f;

    explicit BackScroll(float share) : movePar(share) {}

    void onCreate() override;
    void onAfterFrame() override;

private:
    float movePar;
    float initX = 0;
};

// Keeps a centred picture stretched over the view.
class SkyFill : public engine::Component {
public:
    explicit SkyFill(const engine::Sprite& picture) : size_(picture.size) {}

    void onAfterFrame() override;

private:
    engine::Vec2 size_;
};

// Makes rays of light breathe.
class MapLiteRayAnime : public engine::Component {
public:
    struct Sun {
        engine::SpriteRenderer* sr = nullptr;
        // How far its scale swings, and how fast that and its alpha do.
        engine::Vec2 range;
        engine::Vec2 updSpeed{1, 1};
        float alphaUpdSpeed = 1;

        // Taken at creation.
        engine::Vec2 base{};
        float srBaseAlpa = 1;
        float time = 1;
    };

    void onCreate() override;
    void onFrame() override;

    std::vector<Sun> sunSp;

private:
    float time = 0;
};

// Switches layers that several variants share on and off with its own variant.
class SyncSplitObjOn : public engine::Component {
public:
    void onEnable() override { switchAll(true); }
    void onDisable() override { switchAll(false); }

    std::vector<engine::Handle<engine::Node>> splitObjList;

private:
    void switchAll(bool on) const;
};
