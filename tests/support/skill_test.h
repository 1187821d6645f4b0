// The fixture for tests of skills: an empty field on which the hero and his gauges run too.
#pragma once

#include "combat/skills/awakening.h"
#include "combat/skills/firing.h"
#include "combat/skills/launchers.h"
#include "save/battle_stats.h"
#include "support/enemy_test.h"

class SkillTest : public EnemyTest {
protected:
    static constexpr double kEndlessHp = 1e7;

    SkillTest() {
        arena().node().add<HeroStepper>();
        hero().setPosition({-450, kGround});
        stats().isKageKen1 = stats().isKageKen2 = false;
        equip({});
    }

    static BattleStats& stats() { return *GameDataMana::inst; }
    static MySkill_KakuseiMana& gauges() { return *MySkill_KakuseiMana::inst; }
    static EffectMySkill& launchers() { return *gauges().effectMySkill; }
    static engine::Node& hero() { return MyMana::inst->node(); }
    static const SkillDataOne& skillOf(int id) {
        SkillDataOne& skill = *SkillDataMana::GetSkillDataOne(id);
        skill.SetAkuse();
        return skill;
    }

    // Sets the gauges up anew, with these skills in the slots from `firstSlot` on.
    static void equip(std::initializer_list<int> ids, int firstSlot = 0) {
        stats().skillList.clear();
        for (const int id : ids) {
            SkillDataOne* skill = SkillDataMana::GetSkillDataOne(id);
            skill->SetAkuse();
            stats().skillList.push_back({skill, firstSlot++});
        }
        MySkillMana::inst->BattleInit();
        gauges().SkillInit();
    }

    // It stays where it is put, that far from the hero, whatever hits it.
    EnemyOneMana& addTarget(float x, float height = 0, double hp = kEndlessHp) {
        EnemyOneMana& enemy =
            spawn(recordOf(height > 0 ? kHovers : kStands), {hero().position().x + x, kGround + height});
        enemy.hp = enemy.hpm = hp;
        enemy.knockBack = 0;
        return enemy;
    }
    static double damageTo(const EnemyOneMana& enemy) { return enemy.hpm - enemy.hp; }

private:
    struct HeroStepper : engine::Component {
        void onFrame() override {
            MyMana::inst->UPD();
            gauges().UPD();
        }
        void onFixedStep() override { MyMana::inst->FUPD(); }
    };
};
