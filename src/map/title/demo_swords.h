// The swords (sord) of the title's demo. Each falls once, scatters the crowd and stays in the ground.
#pragma once

#include "engine/render/sprite_renderer.h"

namespace engine {
class ParticleSystem;
}
class TitleEnemyMana;

// The x of the hole, and of the giant sword that plugs it.
inline constexpr float mapSordOffSetX = -350;

// How strong the shadow of something at that height is: 1 on the ground, 0 from the top of the air up.
float nearnessToGround(float y);

// A meteor sword. Its node is at the pommel, and points down when it is not turned.
class Title_MySkill_MeteoSord_one : public engine::Component {
public:
    // Aims sword number `num` at `targetPosX` from the side `side`, -1 or 1.
    void ReInit(float targetPosX, int side, std::size_t num);
    // Lets it fall.
    void ON();
    // Sticks it in the ground at once, with no impact.
    void ForcedEND();

    void onAfterFrame() override;

    TitleEnemyMana* enemyMana = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    // Its picture in the ground (zimen), when it is steep and when it is shallow.
    const engine::Sprite* zimen1Sp = nullptr;
    const engine::Sprite* zimen2Sp = nullptr;
    // These three are its siblings, so that they do not turn with it.
    engine::ParticleSystem* meteoSordParticle1 = nullptr;
    engine::SpriteRenderer* shadow1SR = nullptr;
    engine::SpriteRenderer* shadow2SR = nullptr;

private:
    float GetSRSizeH() const;
    void particleOn();
    // Where the blade meets the ground, were it to land at `x`.
    float footX(float x) const;

    engine::Vec2 taget;        // where its node ends
    engine::Vec2 sentanOffSet; // from its node to its tip
    float rota = 0;
    float hitRange = 0;
    float muki = 1;
    float kenW = 0; // how much ground the blade spans
};

// The giant sword.
class Title_MapSord : public engine::Component {
public:
    void ReInit();
    // Lets it fall.
    void On();
    // Sticks it in the ground; unless that is forced, the impact blows every enemy away.
    void End(bool isForced);

    void onAfterFrame() override;

    TitleEnemyMana* enemyMana = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    const engine::Sprite* zimenSp = nullptr;
    engine::SpriteRenderer* shadowSR = nullptr;
    engine::ParticleSystem* kenZimenPS = nullptr;
};
