// Lasers. A beam holds the nearest enemy that no other holds, and deals its damage in ticks over its life.
#pragma once

#include "combat/skills/magic/beam.h"
#include "combat/skills/skill_object.h"

// What both kinds share. They differ in how they are drawn.
template <class T, class View>
class Laser : public SkillObject<T> {
public:
    View* view = nullptr;

protected:
    void step() {
        if (beam.step()) return view->show(beam);
        this->end();
    }

    Beam beam;

private:
    void letGo() override { beam.release(); }
};

// The plain one, from the hero's hands.
class MySkill_RazerBeam_One_PulseForge_Laser
    : public Laser<MySkill_RazerBeam_One_PulseForge_Laser, BeamView> {
public:
    void ObjON(const BeamShot& shot, const BeamLook& look);
    void UPD() override { step(); }
};

// The greater ones, from the air above him.
class MySkill_RazerBeam_One_JZP_Laser : public Laser<MySkill_RazerBeam_One_JZP_Laser, ParticleBeamView> {
public:
    void ObjON(const BeamShot& shot, const BeamLook& look);
    void onFrame() override { step(); }
};

class MySkill_RazerBeam : public SkillLauncher<MySkill_RazerBeam_One_PulseForge_Laser> {
public:
    // Plain, fire, light, dragon, dark and destruction.
    static constexpr int kVariants = 6;

    void SkillON(double atk, float scale, int variant);
    // Frees an enemy for the next beam.
    void EneDeadOnLaser(const EnemyOneMana* enemy);

    Template<MySkill_RazerBeam_One_JZP_Laser> JZP_LaserP;
    std::array<BeamLook, kVariants> looks;

private:
    std::vector<EnemyOneMana*> targetEneList;
};
