/*
 * Runs an attack as a timeline of timed steps over tweens that move the sword and, unless the
 * attack is automatic, the attacker. moveStart_selectATK_atkStart picks the mode from the heights
 * of target and attacker, and the matching function derives its step times from the length of the
 * swing. The steps strike through the virtual strike and finish in endAttack. MyMoveEndPos and
 * LastMyMuki carry the target and the facing from one step to the next, so they must be set before
 * the timeline is filled.
 */
#include "combat/sword/attack_chains.h"

#include "battle/field_geometry.h"
#include "combat/skills/awakening.h"
#include "combat/sword/slash_trail.h"
#include "combat/sword/sword.h"
#include "save/battle_stats.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/transform_extension.h"

#include <algorithm>

using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float zimenY = Config::gameGamenZimenY;
// Seconds of a swing for each unit that the sword flies, at speed 100.
constexpr float SpeedConst = 0.002f;

// Heights over the ground: of the highest target that counts as low, from which an attacker counts as in the
// air, and at which he arrives over a low target.
constexpr float kLowTarget = 60;
constexpr float kAirborne = 30;
constexpr float kArrival = 5;

// However long the swing, the sword is out of sight behind its slash for no longer than this.
constexpr float kLongestSlashSeconds = 0.48f;

} // namespace

Vec2 AttackChains::withinField(Vec2 aim) {
    return {std::clamp(aim.x, -Config::MyKyoukaiLine, Config::MyKyoukaiLine), std::max(aim.y, zimenY)};
}

AttackMode AttackChains::getAtkModeNum(Vec2 target) const {
    // A target 61 over the ground gets the air slash. At 60 or lower the attacker decides: 29 up
    // he slams, from 30 up he strikes down.
    if (target.y > zimenY + kLowTarget) return AttackMode::AirSlash;
    return heightOfAttacker() < zimenY + kAirborne ? AttackMode::GroundSlam : AttackMode::StrikeDown;
}

void AttackChains::moveStart_selectATK_atkStart(Vec2 tMousePos_hosei, Vec2 tMousePos, bool isAuto) {
    const AttackMode mode = getAtkModeNum(tMousePos_hosei);
    isAutoAttack = isAuto;
    isMoveAttackOn = true;
    MyMoveEndPos = tMousePos_hosei;
    // The facing comes from the raw aim, not the point clamped to the field, and the sword needs
    // it before its attack starts.
    LastMyMuki = beginAttack(mode, tMousePos);

    sword->stopMoving();
    sword->setMuki(LastMyMuki);
    sword->MoveAttackStart(mode, isAuto);
    showPose(Pose::Leap);

    // Steps left from an earlier attack would otherwise fire into this one, and its last step
    // would end it early.
    timeline_.kill();
    timeline_ = tween::sequence(*this);
    switch (mode) {
    case AttackMode::GroundSlam: atk0Func(); break;
    case AttackMode::AirSlash: atk1Func(); break;
    case AttackMode::StrikeDown: atk2Func(); break;
    }
    MySkill_KakuseiMana::inst->myAtkStart_EffectCheck(tMousePos_hosei);
}

void AttackChains::resetChains() {
    timeline_.kill();
    isBattleDisabled = false;
    isMoveAttackOn = false;
    setPace(1, 1);
}

void AttackChains::setPace(float swingFactor, float shortestFactor) {
    // The time falls as the speed rises: with a swingFactor of 1, speed 100 gives 1 and speed 200
    // gives 0.5.
    speed1 = 1 / (GameDataMana::inst->speed * 0.01f) * swingFactor;
    minSpeedAtkInterval = GameDataMana::inst->minSpeedAtkInterval * shortestFactor;
}

void AttackChains::endAttack() {
    isMoveAttackOn = false;
    sword->MoveAttackEnd();
}

float AttackChains::swingSeconds(float shortestShare) const {
    // Measured from the sword, not the attacker. With speed1 at 1, 500 units take 1 second, and a
    // short flight is held up to the least time.
    const float distance = engine::length(MyMoveEndPos - sword->node().position());
    return std::max(distance * SpeedConst * speed1, minSpeedAtkInterval * shortestShare);
}

void AttackChains::carryAttacker(float seconds, Ease ease) {
    // In an automatic attack only the sword travels.
    if (isAutoAttack) return;
    // A long strike down ends before he has arrived, and would go on pulling at him.
    tween::kill(node());
    tween::move(node(), MyMoveEndPos, seconds).ease(ease);
}

void AttackChains::at(float seconds, Step step) {
    timeline_.insertCall(seconds, [this, step] {
        // Tested when the step falls due, so BattleSceneEnd also silences steps already queued.
        // The last step is among them, so endAttack isn't reached that way and isAttackOn can stay
        // true until resetChains.
        if (!isBattleDisabled) (this->*step)();
    });
}

void AttackChains::slash(AttackMode mode, Vec2 center) {
    sword->slashTrailPlus->Pr_Start(mode, MyMoveEndPos, LastMyMuki);
    // The sword stays hidden behind the slash until the MoveComp2 step sets its alpha back to 1.
    sword->SordAlpha(0);
    strike(center, mode);
}

// The ground slam: the sword flies in level, and is heaved from front to back over the attacker's head.

void AttackChains::atk0Func() {
    const float swing = swingSeconds(1);
    const float arrival = 0.505f * swing;
    const float recovery = 0.93f * swing;
    // Changed after the swing was measured to the original point, and before the tweens below read
    // it.
    MyMoveEndPos.y = zimenY + kArrival;

    carryAttacker(0.935f * swing, Ease::InOutSine);
    sword->yaibaHanten(1);
    tween::rotate(sword->SordRotaTF(), -90, std::min(0.2f, 0.3f * swing));
    tween::move(sword->node(), MyMoveEndPos + Vec2(5 * LastMyMuki, 10), arrival).ease(Ease::InQuad);

    // Decided as the attack starts. The early return leaves the ordinary steps out, so strike and
    // endAttack are not queued.
    if (isTapSkillDue()) return at(recovery, &AttackChains::runTapSkill);
    // A swing of 1 second slashes on arrival at 0.505, since 0.93 less 0.48 would be earlier. One
    // of 2 seconds arrives at 1.01 but waits until 1.38, so the sword is hidden for just 0.48.
    at(std::max(recovery - kLongestSlashSeconds, arrival), &AttackChains::ATK0_MoveComp1);
    at(recovery, &AttackChains::ATK0_MoveComp2);
    at(recovery + 0.08f, &AttackChains::ATK0_MoveEnd);
}

void AttackChains::ATK0_MoveComp1() {
    // The hit is centred on the ground, while the trail ends at MyMoveEndPos, 5 above it.
    slash(AttackMode::GroundSlam, {MyMoveEndPos.x, zimenY});
    AudioMana_Sound::Sound_Ken_Tizyou(soundsAutomatic);
}

void AttackChains::ATK0_MoveComp2() {
    sword->finishMoving();
    sword->yaibaHanten(-1);
    showPose(Pose::Strike);
    TransformExtension::PlusLocalY(sword->node(), 10);
    sword->SordRotaTF().setRotation(110);
    sword->SordAlpha(1);
}

void AttackChains::ATK0_MoveEnd() {
    // Settling takes 0.8 seconds but the attack ends at once, so the next one needn't wait for it.
    tween::rotate(sword->SordRotaTF(), 130, 0.8f).ease(Ease::InOutCubic);
    endAttack();
}

// The air slash: the sword flies in trailing, and goes round underneath until it points up.

void AttackChains::atk1Func() {
    const float swing = swingSeconds(1);
    const float arrival = 0.56f * swing;
    const float recovery = 0.96f * swing;

    carryAttacker(0.98f * swing, Ease::InOutSine);
    sword->yaibaHanten(-1);
    tween::rotateWhole(sword->SordRotaTF(), 80, std::min(0.2f, 0.4f * swing));
    // Stops 35 short of the target on the side it came from, and 20 below. The target's height is
    // kept here, unlike in the two attacks that end at the ground.
    tween::move(sword->node(), MyMoveEndPos + Vec2(-35 * LastMyMuki, -20), arrival);

    if (isTapSkillDue()) return at(recovery, &AttackChains::runTapSkill);
    // As in the slam, the later of the two times wins: for a swing of 1 second, arrival at 0.56
    // against 0.48.
    at(std::max(recovery - kLongestSlashSeconds, arrival), &AttackChains::ATK1_MoveComp1);
    at(recovery, &AttackChains::ATK1_MoveComp2);
    at(recovery + 0.132f, &AttackChains::ATK1_MoveEnd);
}

void AttackChains::ATK1_MoveComp1() {
    slash(AttackMode::AirSlash, MyMoveEndPos);
    AudioMana_Sound::Sound_Ken_Sora(soundsAutomatic);
}

void AttackChains::ATK1_MoveComp2() {
    showPose(Pose::Strike);
    sword->SordAlpha(1);
    TransformExtension::PlusLocalXY(sword->node(), -5 * LastMyMuki, 2);
    sword->SordRotaTF().setRotation(10);
}

void AttackChains::ATK1_MoveEnd() {
    tween::rotateWhole(sword->SordRotaTF(), 70, 1).ease(Ease::InOutCubic);
    endAttack();
}

// The strike down: the sword is raised, drawn toward one height whatever it starts at, and dropped flat.

namespace {

constexpr float kWindUpY = -180;
constexpr float kDropSeconds = 0.1f;

} // namespace

void AttackChains::atk2Func() {
    // Only the least time is shortened, so a long flight takes as long as in the other attacks.
    const float swing = swingSeconds(0.95f);
    const float drop = 0.72f * swing;
    MyMoveEndPos.y = zimenY + kArrival;

    // With a swing of 1 second this lasts 0.98, while the last step comes at 0.94; the attacker
    // may still be moving when the attack ends.
    carryAttacker(0.98f * swing, Ease::Linear);
    sword->yaibaHanten(1);
    sword->SordRotaTF().setRotation(120);
    tween::rotate(sword->SordRotaTF(), -45, std::min(0.25f, 0.45f * swing));
    // Covers nine tenths of the way to kWindUpY, within limits: from -200 the sword rises 18, from
    // 100 it sinks by 90 instead of 252, and from -300 it rises 50 instead of 108.
    const float rise = std::clamp((kWindUpY - sword->node().position().y) * 0.9f, -90.0f, 50.0f);
    tween::move(sword->node(), {-20 * LastMyMuki, rise}, 0.66f * swing).relative().ease(Ease::InCubic);

    if (isTapSkillDue()) return at(drop, &AttackChains::runTapSkill);
    // A swing of 1 second drops at 0.72, lands at 0.82 and ends at 0.94. The last two gaps are
    // fixed, however long the swing.
    at(drop, &AttackChains::ATK2_MoveComp2);
    at(drop + kDropSeconds, &AttackChains::ATK2_MoveComp2_2);
    at(drop + kDropSeconds + 0.12f, &AttackChains::ATK2_MoveEnd);
}

void AttackChains::ATK2_MoveComp2() {
    TransformExtension::PlusLocalY(sword->node(), 10);
    sword->slashTrailPlus->Main_Start();
    showPose(Pose::Strike);
    // The hit lands as the drop begins, not when the sword reaches the ground. This attack doesn't
    // go through slash, so the sword stays visible.
    strike({MyMoveEndPos.x, zimenY}, AttackMode::StrikeDown);
    tween::rotate(sword->SordRotaTF(), -90, 0.04f);
    tween::move(sword->node(), MyMoveEndPos + Vec2(0, -20), kDropSeconds).ease(Ease::OutQuad);
    AudioMana_Sound::Sound_Ken_SoraKaraZimen(soundsAutomatic);
}

void AttackChains::ATK2_MoveComp2_2() {
    // This step falls due just as the drop's tween runs out, so the sword's move is finished
    // before its trail is stopped.
    sword->finishMoving();
    sword->slashTrailPlus->Main_PosStop();
}

void AttackChains::ATK2_MoveEnd() {
    sword->slashTrailPlus->Main_PosStop();
    tween::rotate(sword->SordRotaTF(), -160, 1).ease(Ease::InOutCubic);
    endAttack();
}
