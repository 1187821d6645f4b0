// Drop shadows on the ground line, fainter and smaller the higher their actor is.
#pragma once

#include "engine/render/sprite_renderer.h"

class MySordMana;

// One shadow, on a child of its actor. `p` is added to its scale; see breathing().
class ShadowOne : public engine::Component {
public:
    explicit ShadowOne(engine::SpriteRenderer& renderer) : shadowSR(&renderer) {}

    // The slow swell that all shadows share at this moment.
    static float breathing();

    // Places an enemy's shadow, the hero's, or that of his sword, whose middle is at `posx`.
    void lastupd_enemy(float p);
    void lastupd_my(float p);
    void lastupd_mySord(float posx, float kenW);

    // An enemy's shadow has this scale on the ground.
    float shadowScale = 1;
    engine::SpriteRenderer* shadowSR;

private:
    bool dropToGround(float x);
    float nearness() const;

    float tempmysordscalexSmooth = 0;
};

// Places the battle's shadows after every frame.
class ShadowMana : public engine::Component {
public:
    void onAfterFrame() override;

    ShadowOne* myShadow = nullptr;
    ShadowOne* mySordShadow = nullptr;
    MySordMana* mySordMana = nullptr;
};
