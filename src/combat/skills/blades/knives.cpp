/*
 * Throws knives in a fan, a line or a ring, and runs each knife from its first spin to its end.
 * The three SkillON methods choose angles, delays and a KnifeThrow, and launch() takes a knife and
 * passes these to ObjON(). From then on UPD() drives it: it waits out the spin and the delay, then
 * flies and tests for enemies until it hits one or its path ends. The flags from Blade decide
 * which of these steps run, so beginFlight() has to come first in ObjON().
 */
#include "combat/skills/blades/knives.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/math.h"
#include "shell/util/transform_extension.h"

namespace tween = engine::tween;
using engine::Color;
using engine::Vec2;

namespace {

constexpr float kFarThrow = 600;
constexpr float kFarThrowSeconds = 1.08f;
constexpr float kLongestStreak = 2.4f;

struct Scattered {
    Vec2 start;
    float angle;
};

// Up to `offset` units from the start, and `turn` radians from the aim.
Scattered scatter(Vec2 start, float aim, float offset, float turn) {
    const float shift = offset * engine::random().range(-1.0f, 1.0f);
    const float angle = aim + engine::random().range(-turn, turn);
    return {start + shift * Vec2(std::sin(angle), std::cos(angle)), angle};
}

float aimAtAnyEnemy(Vec2 start) {
    return QVRMath::getAim(start, skill::aimAt(skill::anyEnemy()));
}

} // namespace

// The aim is taken once, so the whole fan goes for the same enemy, each knife up to 0.32 radians
// (about 18 degrees) off. 220 units in 0.396 seconds is the speed of a plain far throw, 600 in
// 1.08.
void MySkill_Knife::SkillON_split(Vec2 start, double atk, int count) const {
    const float aim = aimAtAnyEnemy(start);
    for (int i = 0; i < count; ++i) {
        const Scattered knife = scatter(start, aim, 10, 0.32f);
        launch(knife.start, knife.angle, 1, 0.025f * static_cast<float>(i), {atk, 220, 0.396f, 1});
    }
}

void MySkill_Knife::SkillON_line(Vec2 start, double atk, int count, int type) const {
    const KnifeThrow thrown = type == KnifeThrow::kGolden
                                  ? KnifeThrow{atk, kFarThrow, 1.296f, 1.225f, type}
                                  : KnifeThrow{atk, kFarThrow, kFarThrowSeconds, 1.05f, type};
    const float aim = aimAtAnyEnemy(start);
    for (int i = 0; i < count; ++i) {
        // Over 600 units, 0.06 radians put a knife up to 36 units off its aim, and 0.015 only 9.
        // Type 0 gets the wider scatter.
        const Scattered knife = scatter(start, aim, 2, type < KnifeThrow::kQuick ? 0.06f : 0.015f);
        launch(knife.start, knife.angle, thrown.scale, 0.045f * static_cast<float>(i), thrown);
    }
}

void MySkill_Knife::SkillON_all(Vec2 start, double atk, int count) const {
    // The ring starts at a random angle, up to one radian either way. With 8 knives the step is a
    // quarter of pi, and the last leaves 0.14 seconds after the first.
    const float first = 2 * engine::random().value() - 1;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        const float angle = first + 2 * engine::kPi * index / static_cast<float>(count);
        launch(start, angle, 1, 0.02f * index, {atk, kFarThrow, kFarThrowSeconds, 1.05f});
    }
}

// The knife stands behind `tip` by half its length, times `drawBack`.
void MySkill_Knife::launch(Vec2 tip, float angle, float drawBack, float delay,
                           const KnifeThrow& thrown) const {
    MySkill_Knife_One& knife = take();
    // SkillON_line() passes the knife's scale as `drawBack`, so a golden knife, 1.225 times as
    // large, stands back by that much more and its grown tip still starts at `tip`.
    const float back = 0.5f * drawBack * skill::bladeLength(*knife.sr->sprite);
    knife.ObjON(tip - back * skill::heading(angle), angle, delay, thrown);
}

void MySkill_Knife_One::ObjON(Vec2 start, float angle, float dlayTime, const KnifeThrow& thrown) {
    beginFlight(start, start + thrown.distance * skill::heading(angle));
    atk = thrown.atk;
    moveTimeM = thrown.seconds;
    // 12 and 4.6 are the half sizes at a scale of 0.8, so a knife at scale 1 gets 15 and 5.75.
    edges.hit_h = 12 * thrown.scale / 0.8f;
    edges.hit_w = 4.6f * thrown.scale / 0.8f;

    const bool golden = thrown.type == KnifeThrow::kGolden;
    // A knife is used again after spend() has left it red and faded, so both colours are set anew
    // with their alpha.
    sr->color = golden ? Color{1, 0.75f, 0, 1} : engine::kWhite;
    shadowsr->color = golden ? Color{1, 0.5f, 0, 0.75f} : engine::kWhite.withAlpha(0.75f);
    sr->order = skill::anyBladeOrder();
    shadowsr->order = sr->order - 1;
    TransformExtension::SetScaleX(shadowsr->node(), 0);

    const float spinSeconds = thrown.type == 0 ? 0.3f : 0.1f;
    // The spin starts at once and the delay follows it. The second knife of a type 0 line leaves
    // after 0.3 + 0.01 + 0.045 = 0.355 seconds.
    timing0TimeM = spinSeconds + 0.01f + dlayTime;
    TF.setRotation(skill::bladeRotation(angle));
    tween::scale(TF, thrown.scale, 0.1f);
    // The turn is relative and whole, so it ends on the aim set two lines up. That rotation has to
    // be set first.
    tween::rotateWhole(TF, 360, spinSeconds).relative();
}

void MySkill_Knife_One::UPD() {
    timingTime += engine::deltaTime();
    if (!isMove && timingTime >= timing0TimeM) {
        isHitOK = isMove = true;
        AudioMana_Sound::Sound_Skill_Knife();
    }
    // Moving comes before testing, so the edges are tested where the knife now is.
    if (isMove) fly();
    if (isHitOK) hit();
}

// It flies on while it fades, past its target and through whom it has hit.
void MySkill_Knife_One::fly() {
    moveTime += engine::deltaTime();
    TF.setPosition(engine::lerp(firstPos, targetPos, moveTime / moveTimeM));
    TransformExtension::SetScaleX(shadowsr->node(), std::min(20 * moveTime, kLongestStreak));
    // `isEndAnime` lets the two fades start once only, though this runs on every later frame as
    // well.
    if (moveTime < moveTimeM || isEndAnime) return;
    fadeOut();
    fadeStreak();
}

void MySkill_Knife_One::hit() {
    EnemyOneMana* enemy = edges.firstTouched(TF.position(), edges.hit_h);
    if (!enemy) return;
    skill::strike(*enemy, atk);
    AudioMana_Sound::Sound_Skill_Hit();
    // This clears `isHitOK`, which limits the knife to one enemy. `isMove` stays on, so it flies
    // on while it shrinks.
    spend();
    fadeStreak();
}

void MySkill_Knife_One::fadeStreak() const {
    // spend() fades only the knife's own picture. The streak is gone in half of the 0.2 seconds
    // that the ending takes.
    tween::fade(*shadowsr, 0, 0.1f);
}
