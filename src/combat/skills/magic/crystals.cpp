/*
 * Launches groups of shards and flies each one as a pooled object. launch() picks one aim for the
 * whole group, a fixed point that doesn't follow an enemy who moves on. A shard waits out its
 * delay, fades in, then turns and advances in fixed steps until it hits or its flight time runs
 * out. A kill hands a halved, weakened copy of the group back to the launcher, so the chain runs
 * on until nobody is killed or no shard is free.
 */
#include "combat/skills/magic/crystals.h"

#include "combat/hero/hero.h"
#include "engine/core/clock.h"
#include "engine/render/effects/particle_system.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

namespace tween = engine::tween;
using engine::Color;
using engine::Ease;
using engine::Vec2;

namespace {

constexpr float kUnitsPerStep = 9;
constexpr float kFlightSeconds = 1.7f;
constexpr float kHitRadius = 13;

struct ShardLook {
    float thickness;
    Color color;
};
constexpr std::array<ShardLook, 3> kLooks{
    {{1.3f, {1, 0.11f, 0.3f}}, {1.4f, {0.38f, 0.82f, 1}}, {1.6f, {1, 0.85f, 0}}}};

} // namespace

void MySkill_RedCrystalPiece::SkillON(double atk, int count, float decayPercent, int colorNum) const {
    // The percentage is what is kept, not what is lost: at 70, shards of 100 damage are followed
    // by shards of 70.
    launch(MyMana::GetPos(0.5f), {atk, decayPercent * 0.01f, colorNum, count});
}

void MySkill_RedCrystalPiece::SkillON_FromEnemy(Vec2 point, ShardGroup group) const {
    // These floors keep a long chain going: a group of 5 is followed by 2, and the 1 that halving
    // then gives is raised to 2 again.
    group.atk = std::max(group.atk, 1.0);
    group.tamaTimes = std::max(group.tamaTimes, 2);
    launch(point, group);
}

void MySkill_RedCrystalPiece::reserve() const {
    MySkill_RedCrystalPiece_One::Reserve(objCP, node(), kMostShards);
}

void MySkill_RedCrystalPiece::launch(Vec2 start, const ShardGroup& group) const {
    const Vec2 aim = skill::aimAt(skill::anyEnemy());
    for (int i = 0; i < group.tamaTimes; ++i) {
        MySkill_RedCrystalPiece_One* shard = free();
        if (!shard) break;
        shard->ObjON(start, aim, i, group);
    }
    AudioMana_Sound::Sound_Skill_CrystalPiece();
}

MySkill_RedCrystalPiece_One* MySkill_RedCrystalPiece::free() const {
    using Shard = MySkill_RedCrystalPiece_One;
    // Below the cap the pool may still grow. At the cap only an idle shard will do, and null means
    // that none is left, at which launch() stops early.
    return Shard::GetPoolCount() < kMostShards ? &take() : Shard::GetFreeObj();
}

void MySkill_RedCrystalPiece_One::ObjON(Vec2 start, Vec2 aim, int index, const ShardGroup& shards) {
    begin(start);
    group = shards;
    targetPosV2 = aim;
    isMoveUPD = isFinishRotation = false;
    time = 0;
    currentAngle = engine::random().range(0.0f, 360.0f);
    TF.setRotation(currentAngle);

    // The cast turns a negative number into a huge one, so this single comparison keeps both ends
    // out of the table.
    if (const auto kind = static_cast<std::size_t>(group.colorNum); kind < kLooks.size()) {
        sr->node().setScale({1, kLooks[kind].thickness});
        sr->color = glitter->style.startColor = kLooks[kind].color;
    }
    sr->flipY = QVRRandom::chance(0.5f, engine::cosmeticRandom());

    const float delay = 0.04f * static_cast<float>(index);
    TF.setScale(0);
    sr->color.a = 0;
    tween::scale(TF, 1, 0.2f).ease(Ease::InQuad).delay(delay);
    tween::fade(*sr, 1, 0.2f).delay(delay).onComplete([this] {
        isMoveUPD = true;
        glitter->play();
    });
}

void MySkill_RedCrystalPiece_One::onFixedStep() {
    if (!isMoveUPD) return;
    if (!isFinishRotation) turn();
    TF.setPosition(TF.position() + engine::rotated({kUnitsPerStep, 0}, currentAngle));
    time += engine::deltaTime();
    if (time > kFlightSeconds) vanish();

    skill::walkLiving([this](EnemyOneMana& enemy) {
        // The reach grows with the shard's scale. The walk goes on after a hit, so enemies
        // overlapped in the same step are all struck.
        if (skill::touchesCircle(enemy, TF.position(), kHitRadius * TF.scale().x)) hit(enemy);
        return skill::Walk::On;
    });
}

// Once it has come round to its aim it flies straight for good.
void MySkill_RedCrystalPiece_One::turn() {
    const float bearing = QVRMath::getAim(TF.position(), targetPosV2) * engine::kRadiansToDegrees;
    const float wanted = engine::shortestTurn(currentAngle, bearing);
    // The sharpest turn in degrees a step: 6 at first, 6.1 after one second. A remainder within it
    // is turned whole, so the last turn ends exactly on the bearing.
    const float sharpest = 0.1f * time * time * time + 6;
    isFinishRotation = std::abs(wanted) <= sharpest;
    currentAngle += std::clamp(wanted, -sharpest, sharpest);
    TF.setRotation(currentAngle);
}

void MySkill_RedCrystalPiece_One::hit(EnemyOneMana& enemy) {
    vanish();
    skill::strike(enemy, group.atk);
    if (enemy.IsLIFE()) return;
    // A copy, because this shard may strike another enemy in the same step, and that one must
    // start from the same numbers.
    ShardGroup next = group;
    next.atk *= group.genzsuiritu_s;
    next.tamaTimes /= 2;
    _MySkill_RedCrystalPiece->SkillON_FromEnemy(enemy.TF.position(), next);
}

void MySkill_RedCrystalPiece_One::vanish() {
    // Several hits in a step, or a hit just as time runs out, get here more than once. The
    // exchange lets the fade start a single time.
    if (!std::exchange(isMoveUPD, false)) return;
    glitter->stop();
    tween::scale(TF, 0, 0.2f).ease(Ease::InSine);
    fadeAndEnd(0.3f, Ease::InCubic);
}
