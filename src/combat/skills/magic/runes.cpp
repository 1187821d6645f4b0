/*
 * Runs two linked skills. A rune stands on the ground, steps through its pictures and hurts with a
 * trigger box that is on during a single one of them. A mine hops from the hero to the ground,
 * arms itself on landing and waits for an enemy to touch it. After a short fuse it calls up a rune
 * at its own place, passing on its damage and scale.
 */
#include "combat/skills/magic/runes.h"

#include "battle/field_geometry.h"
#include "combat/hero/hero.h"
#include "combat/hits.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/tween_shapes.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

namespace tween = engine::tween;
using engine::Color;
using engine::Vec2;

namespace {

constexpr float kFrameSeconds = 0.05f;
// Counted from 0, so the box comes on with the fourth picture, some 0.2 seconds after the start.
// With fewer pictures it would not come on at all.
constexpr std::size_t kHittingFrame = 3;

constexpr float kWiggleInterval = 2.2f;
constexpr float kFuseSeconds = 0.2f;

} // namespace

void MySkill_DarkRune_One::ObjON(float x, double attack, float scale) {
    // Only enemies within the rune's scaled height are looked for. If there is none, it rises at
    // the given x.
    const EnemyOneMana* enemy =
        EnemyMana_CommonType::inst->GetEnemyOne_LifeOn_LimitH_NearPlayerX(kHeight * scale);
    rise(enemy ? enemy->TF.worldPosition().x : x, attack, scale, {0.2f, 0, 0.05f}, Color::rgb(0xFF2A6A));
}

void MySkill_DarkRune_One::ObjON_FixPos(float x, double attack, float scale) {
    rise(x, attack, scale, {1, 0.88f, 0}, Color::rgb(0xFFA52A));
    // After rise(), which sets an even scale and would undo the narrower width.
    TF.setScale({0.9f * scale, scale});
}

void MySkill_DarkRune_One::rise(float x, double attack, float scale, Color color, Color light) {
    // Off before the rune is placed, so that one reused from the pool can't touch anybody ahead of
    // its hitting picture.
    boxCol2d->setEnabled(false);
    begin({x, Config::gameGamenZimenY});
    TF.setScale(scale);
    atk = attack;
    hitH = kHeight * scale;
    time = 0;
    spnum = 0;
    sr->sprite = spA.front();
    sr->color = color;
    glow->style.startColor = embers->style.startColor = light;
    glow->play();
    AudioMana_Sound::Sound_Skill_DarkRune();
}

void MySkill_DarkRune_One::UPD() {
    time += engine::deltaTime();
    if (time < kFrameSeconds) return;
    time = 0;
    // Tested before the next picture is shown, so the last one also gets its full time.
    if (spnum == spA.size()) return end();
    sr->sprite = spA[spnum];
    // Compares the picture just shown and then moves on. The next step turns the box off again.
    boxCol2d->setEnabled(spnum++ == kHittingFrame);
}

// The higher an enemy is already, the less it is thrown up.
void MySkill_DarkRune_One::onContact(EnemyOneMana& enemy) {
    if (!meetsFirstTime(enemy)) return;
    // Height above the ground as a share of the rune's own: from 0.5 up the throw drops to 0.8 of
    // itself, from 0.8 up to 0.6.
    const float height = (enemy.TF.position().y - Config::gameGamenZimenY) / hitH;
    // Half of the lift ignores the scale: at 1 it is 0.825 of kHeight, at 2 it is 1.1, so a rune
    // twice as large throws only a third higher.
    const float powerY1 = (0.5f * kHeight + 0.25f * hitH) * 1.1f;
    const float damping = height >= 0.8f ? 0.6f : height >= 0.5f ? 0.8f : 1;
    const float lift = powerY1 * QVRRandom::plusMinus_range_base1(0.05f, 0.05f) * damping;
    ColliderFuncMyMana::GeneralSkillATK(enemy, atk, 1, lift, 1);
}

void MySkill_GroundTrap::SkillON(double atk, float scale) const {
    take().ObjON(MyMana::GetPos(engine::random().range(0.9f, 1.25f)), atk, scale);
}

void MySkill_GroundTrap_One::ObjON(Vec2 start, double attack, float runeScale) {
    begin(start);
    atk = attack;
    scale = runeScale;
    isHitOK = false;
    time = AnimeTime1 = 0;

    const Vec2 landing(start.x - 120 * QVRRandom::plusMinus_range_base0(0.5f, 0.5f), Config::gameGamenZimenY);
    // Farther jumps take longer, but not in proportion: 200 units take 0.58 seconds, 400 take
    // 0.98.
    const float seconds = (QVRMath::GetLen(start, landing) + 90) * 0.002f;
    QVREaser::LocalJump(TF, landing, 30, seconds).onComplete([this] { isHitOK = true; });
    TF.setRotation(0);
    TF.setScale(0);
    tween::scale(TF, 1, 0.5f);
    AudioMana_Sound::Sound_Skill_Zirai();
}

void MySkill_GroundTrap_One::UPD() {
    AnimeTime1 += engine::deltaTime();
    if (AnimeTime1 >= kWiggleInterval) {
        AnimeTime1 = 0;
        QVREaser::ShakeRotation(TF, 0.4f, 30, 10, 90, true);
    }
    time += engine::deltaTime();
    // The picture swells and shrinks by 15% about every 0.8 seconds. This is done on the sprite's
    // node, apart from the tweens that run on TF.
    sr->node().setScale({1, 1 + 0.15f * std::sin(8 * time)});

    if (!isHitOK || !isTouched()) return;
    // Disarmed at the first touch, or each further frame of contact would light another fuse.
    isHitOK = false;
    tween::after(*this, kFuseSeconds, [this] { blast(); });
}

bool MySkill_GroundTrap_One::isTouched() const {
    // `scale` is that of the rune to come. At 2 the two circles have a radius of 20, one about the
    // mine and one 20 above it, and together reach 40 up.
    const float radius = 10 * scale;
    return skill::firstLiving([&](const EnemyOneMana& enemy) {
        return skill::touchesCircle(enemy, TF.position(), radius) ||
               skill::touchesCircle(enemy, TF.position() + Vec2(0, radius), radius);
    });
}

void MySkill_GroundTrap_One::blast() {
    _MySkill_DarkRune->SkillON_FixPos(TF.position().x, atk, scale);
    // The mine goes back to its pool after the shrinking, while the rune is already rising on its
    // own.
    endAfter(tween::scale(TF, 0, 0.2f).ease(engine::Ease::InSine));
}
