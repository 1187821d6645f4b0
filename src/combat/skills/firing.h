// Fires the skills whose gauges are full. A tap skill waits in a queue until the player taps near an enemy.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

class CutInMana;
class SkillDataOne;
class SkillGaugeOne;

class MySkillMana : public engine::Component {
public:
    static inline MySkillMana* inst = nullptr;

    MySkillMana() { inst = this; }
    ~MySkillMana() override { inst = nullptr; }

    // Clears the battle's log and the queue.
    void BattleInit();
    void SkillGaugeMax(const SkillDataOne& skillData, SkillGaugeOne& gauge);

    // Whether a tap on that point of the field would use a tap skill.
    bool IsNextTapSkill(engine::Vec2 tMousePos) const;
    // Fires the first that waits, and gives the seconds that the hero's swing for it lasts.
    float OnTapATK();

    CutInMana* cutInMana = nullptr;

private:
    struct Waiting {
        const SkillDataOne* skill;
        SkillGaugeOne* gauge;
    };

    std::vector<Waiting> nextTapSkill;
};
