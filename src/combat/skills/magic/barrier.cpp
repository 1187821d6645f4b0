/*
 * Plays the barrier as one tween sequence on the component, with the push on the enemies as a call
 * at 0.8 seconds, when the rings begin to fade.
 */
#include "combat/skills/magic/barrier.h"

#include "battle/field_geometry.h"
#include "combat/hits.h"
#include "engine/tween/tween.h"

namespace tween = engine::tween;
using engine::Ease;

void MySkill_Baria::SkillON(float power) const {
    constexpr float kWidestRing = 13;
    constexpr float kPushSeconds = 0.8f;

    // This also drops the old sequence's last call, which would otherwise switch the new rings off
    // midway.
    tween::kill(*this);
    mainObj->setPosition(Config::GetMapSordPosV2HRand(0.5f));
    mainObj->setActive(true);
    sr1->node().setScale(0);
    sr2->node().setScale(0);
    sr1->color.a = 1;
    sr2->color.a = 0.5f;

    // Both fades end at 0.8 + 0.5 = 1.3 seconds, and the parent goes off then, though the second
    // ring's growth is set to last until 2.4. The power is captured by value because the push
    // comes after SkillON has returned.
    tween::sequence(*this)
        .insert(0, tween::scale(sr1->node(), kWidestRing, 0.9f).ease(Ease::InQuart))
        .insert(0.2f, tween::scale(sr2->node(), kWidestRing, 2.2f).ease(Ease::OutCubic))
        .insert(kPushSeconds, tween::fade(*sr1, 0, 0.5f))
        .insert(kPushSeconds, tween::fade(*sr2, 0, 0.5f))
        .insertCall(kPushSeconds, [power] { ColliderFuncMyMana::baria(power); })
        .insertCall(1.3f, [this] { mainObj->setActive(false); });
}
