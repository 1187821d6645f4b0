// The meteor sword: one great blade that falls from the top of the field and hurts all round its impact.
#pragma once

#include "combat/skills/skill_object.h"

namespace engine {
class ParticleSystem;
}

// Its node is at the pommel.
class MySkill_MeteoSord_one : public SkillObject<MySkill_MeteoSord_one> {
public:
    void ObjON(float targetX, double atk, float range_s, float scale);

    // The flames of its fall, and the burst of its impact.
    engine::ParticleSystem* flames = nullptr;
    engine::ParticleSystem* meteoSordParticle1 = nullptr;

private:
    void land(engine::Vec2 impact, double atk, float hitRange) const;
};

class MySkill_MeteoSord : public SkillLauncher<MySkill_MeteoSord_one> {
public:
    // It lands on the ground under `target`. `range_s` multiplies the area that it hurts.
    void SkillON(engine::Vec2 target, double atk, float range_s, float scale) const {
        take().ObjON(target.x, atk, range_s, scale);
    }
    // The smoke (kemuri) of an impact.
    static void KemuriOn(engine::Vec2 point, float hitRange);
};
