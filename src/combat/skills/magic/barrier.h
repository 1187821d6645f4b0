// The barrier (baria): two rings spread from the guarded sword and push every enemy away.
#pragma once

#include "engine/render/sprite_renderer.h"

class MySkill_Baria : public engine::Component {
public:
    // Starts it anew; a push that was still to come is lost.
    void SkillON(float power) const;

    // The rings' parent.
    engine::Node* mainObj = nullptr;
    engine::SpriteRenderer* sr1 = nullptr;
    engine::SpriteRenderer* sr2 = nullptr;
};
