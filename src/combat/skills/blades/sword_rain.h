// The sword rain: blades grow out of portals above the hero and fall, each on the first enemy in its way.
#pragma once

#include "combat/skills/blades/blade.h"

class QVR_SoftPortalGold;

// Its node is at the pommel.
class MySkill_SordRain_One : public Blade<MySkill_SordRain_One> {
public:
    // Its tip goes from `from` to `to`, after a wait that grows with `dlayTime`.
    void ObjON(engine::Vec2 from, engine::Vec2 to, double attack, float dlayTime);
    void UPD() override;

    // From its pommel to its tip.
    engine::Vec2 blade() const { return skill::bladeLength(*sr->sprite) * direction; }

private:
    void grow();
    void fall();
    void hit();

    double atk = 0;
    engine::Vec2 direction{};
    bool isGrowing = false;
    float timing0TimeM = 0; // the seconds that it grows
};

class SwordPortal : public SkillObject<SwordPortal> {
public:
    void open(engine::Vec2 position, engine::Color color, float seconds);

    QVR_SoftPortalGold* particles = nullptr;
};

class MySkill_SordRain : public SkillLauncher<MySkill_SordRain_One> {
public:
    // One slanting row, through yellow portals.
    void SkillON(double atk, int count) const;
    // The improved (kai) rain: four rows that close in on the hero, through red ones.
    void SkillON_Kai(double atk, int count) const;

    Template<SwordPortal> portalTemplate;

private:
    void drop(engine::Vec2 from, float groundX, double atk, float delay, engine::Color portal) const;
};
