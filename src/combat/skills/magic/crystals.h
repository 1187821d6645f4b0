// Crystal shards curve toward an enemy. Whom they kill bursts into a smaller, weaker group of them.
#pragma once

#include "combat/skills/skill_object.h"

namespace engine {
class ParticleSystem;
}
class MySkill_RedCrystalPiece;

struct ShardGroup {
    double atk = 0;
    // The share of the damage that the next generation keeps (gensui, decay).
    float genzsuiritu_s = 0;
    // Red, blue or yellow.
    int colorNum = 0;
    int tamaTimes = 0; // shards
};

class MySkill_RedCrystalPiece_One : public SkillObject<MySkill_RedCrystalPiece_One> {
public:
    // `index` is its place in the group, which sets its delay.
    void ObjON(engine::Vec2 start, engine::Vec2 aim, int index, const ShardGroup& shards);

    void onFixedStep() override;

    const MySkill_RedCrystalPiece* _MySkill_RedCrystalPiece = nullptr;
    engine::ParticleSystem* glitter = nullptr;

private:
    void turn();
    void hit(EnemyOneMana& enemy);
    void vanish();

    ShardGroup group;
    engine::Vec2 targetPosV2{};
    bool isMoveUPD = false;
    bool isFinishRotation = false;
    float time = 0;         // in flight
    float currentAngle = 0; // degrees
};

class MySkill_RedCrystalPiece : public SkillLauncher<MySkill_RedCrystalPiece_One> {
public:
    // A chain of kills could go on for as long as enemies come, so there are this many at most: two for each
    // enemy that the field holds, and six skills' launches at their largest. A chain stops when all are out.
    static constexpr int kMostShards = 2 * EnemyMana_CommonType::MAXENEMY + 6 * 12;

    // Makes them all, before a battle in which the skill is equipped.
    void reserve() const;
    // From the hero.
    void SkillON(double atk, int count, float decayPercent, int colorNum) const;
    // From a kill: at least two shards, of at least 1 damage.
    void SkillON_FromEnemy(engine::Vec2 point, ShardGroup group) const;

private:
    void launch(engine::Vec2 start, const ShardGroup& group) const;
    MySkill_RedCrystalPiece_One* free() const;
};
