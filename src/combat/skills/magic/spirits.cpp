/*
 * Sends out a group of spirits and takes each through appearing, gathering on a ring, flying,
 * exploding and fading. SkillON gives each spirit its home point and a pointer to the group's
 * first, whose currentTarget serves them all. Tweens started in ObjON drive the timing, while UPD
 * moves the spirit and tests for hits frame by frame. The two sides meet in the flags isHitOK,
 * isMoveUPD and firstHit, which ObjON has to reset because the objects are pooled.
 */
#include "combat/skills/magic/spirits.h"

#include "combat/hero/hero.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "shell/audio/sound_effects.h"

namespace tween = engine::tween;
using engine::cosmeticRandom;
using engine::Ease;
using engine::Vec2;

namespace {

constexpr float kLifeSeconds = 4;
constexpr float kFadeSeconds = 0.3f;
constexpr float kOuterRing = 126;

struct Traits {
    float ringRadius;
    float size;
    float explosion; // times its size
    float hitRadius; // at a scale of 1
    float speed;
    float stagger; // seconds between one's appearing and the next's
};

const Traits& traitsOf(Spirit kind) {
    static constexpr Traits kTraits[] = {
        {75, 1, 3.7f, 16.5f, 650, 0.08f},
        {70, 2.3f, 3.3f, 10.5f, 540, 0.08f},
        {100, 0.68f, 3.2f, 16.5f, 650, 0.064f},
    };
    return kTraits[static_cast<int>(kind)];
}

} // namespace

void MySkill_SeireiBook::SkillON(double atk, int count, Spirit kind) const {
    AudioMana_Sound::Sound_Skill_SeireiBook();
    const bool twoRings = kind == Spirit::Demon;
    // With 8 demons inRing is 4 and the step a quarter turn: 0 to 3 fill the inner ring, and 4 to
    // 7 go round again at the same angles on the outer one.
    const int inRing = twoRings ? count / 2 : count;
    // A single demon gives an inRing of 0, so the max keeps the division valid.
    const float step = 2 * engine::kPi / static_cast<float>(std::max(inRing, 1));
    const float firstAngle = 2 * engine::random().value() - 1;

    MySkill_SeireiBook_One* first = nullptr;
    for (int i = 0; i < count; ++i) {
        float radius = i < inRing ? traitsOf(kind).ringRadius : kOuterRing;
        if (twoRings) radius += engine::random().range(-5.0f, 5.0f);
        const Vec2 home =
            MyMana::GetPos(0) - radius * skill::heading(firstAngle + step * static_cast<float>(i));
        MySkill_SeireiBook_One& spirit = take();
        if (!first) first = &spirit;
        spirit.ObjON(home, i, atk, kind, *first);
    }
}

void MySkill_SeireiBook_One::ObjON(Vec2 home, int index, double attack, Spirit kind,
                                   MySkill_SeireiBook_One& first) {
    baseMoveOne = &first;
    // Left set, it would send this group at the point an earlier use chose.
    currentTarget.reset();
    type = kind;
    atk = attack;
    baseScale = traitsOf(type).size * engine::random().range(0.5f, 0.8f);
    isHitOK = isMoveUPD = firstHit = false;
    dtime = 0;

    const float offsetX = engine::random().range(-30.0f, 30.0f);
    begin(home + Vec2(offsetX, engine::random().range(-30.0f, 30.0f)));
    appear(index);

    // The remainder staggers the launches in fives: index 1 gathers for 1.2 seconds plus the
    // random part, index 0 or 5 for 1.52 plus it.
    const float gatherSeconds =
        static_cast<float>((index + 4) % 5) * 0.08f + 1.2f + 0.2f * engine::random().value();
    tween::move(TF, home, gatherSeconds).ease(Ease::OutCubic).onComplete([this] { launch(); });
    tween::after(*this, kLifeSeconds, [this] { fade(0); });
}

void MySkill_SeireiBook_One::appear(int index) {
    sr->sprite = sra[static_cast<std::size_t>(type)];
    sr->color.a = 0;
    sr->node().setScale(1);
    // Hits count from the end of this fade-in, so a spirit can explode on an enemy while it is
    // still gathering.
    tween::fade(*sr, 0.8f, 0.2f).onComplete([this] { isHitOK = true; });

    cps = psa[static_cast<std::size_t>(type)];
    cps->play();
    cps->node().setScale(0);
    tween::scale(cps->node(), 1, 0.2f);

    TF.setScale(0);
    tween::sequence(*this)
        .appendWait(traitsOf(type).stagger * static_cast<float>(index))
        .append(tween::scale(TF, 1.8f * baseScale, 0.3f).ease(Ease::InQuad))
        .append(tween::scale(TF, baseScale, 0.3f).ease(Ease::OutQuad));
}

void MySkill_SeireiBook_One::launch() {
    AudioMana_Sound::Sound_Skill_SeireiBook2();
    velocity = traitsOf(type).speed * engine::normalized(baseMoveOne->GetTarget() - TF.position());
    isMoveUPD = true;
}

// With no enemy nothing is kept, so the group scatters.
Vec2 MySkill_SeireiBook_One::GetTarget() {
    // Runs on the group's first spirit, whichever one is launching. The earliest launch that finds
    // an enemy fixes the point for later ones; as a point is kept and not the enemy, the spirits
    // don't home.
    if (!currentTarget) {
        const EnemyOneMana* enemy = skill::anyEnemy();
        if (!enemy) return skill::aimAt(nullptr);
        currentTarget = skill::middleOf(*enemy);
    }
    return *currentTarget;
}

void MySkill_SeireiBook_One::UPD() {
    TF.setRotation(cosmeticRandom().range(0.0f, 360.0f));
    if (isMoveUPD) {
        // Grows by 3 a second, so full speed comes after a third of a second.
        dtime = std::min(dtime + 3 * engine::deltaTime(), 1.0f);
        TF.setPosition(TF.position() + velocity * engine::deltaTime() * dtime);
        sr->node().setScale(cosmeticRandom().range(0.8f, 1.2f));
    }
    if (isHitOK) hit();
}

void MySkill_SeireiBook_One::hit() {
    // Follows the node's scale, so the explosion widens the reach: a small spirit at scale 0.6
    // reaches 9.9, and 36.63 once swollen 3.7 times.
    const float radius = traitsOf(type).hitRadius * TF.scale().x;
    skill::walkLiving([&](EnemyOneMana& enemy) {
        if (!skill::touchesCircle(enemy, TF.position(), radius)) return skill::Walk::On;
        if (!meetsFirstTime(enemy)) return skill::Walk::Stop;
        if (!std::exchange(firstHit, true)) explode();
        skill::strike(enemy, atk);
        return skill::Walk::On;
    });
}

void MySkill_SeireiBook_One::explode() {
    AudioMana_Sound::Sound_Skill_SeireiBook3();
    isMoveUPD = false;
    // Drops the gathering move with its launch, and the delayed fade of kLifeSeconds. It must
    // precede the tweens below, or it would kill those too.
    skill::stopTweens(TF);
    tween::scale(TF, traitsOf(type).explosion * baseScale, 0.2f).ease(Ease::InSine).onComplete([this] {
        isHitOK = false;
    });

    // A great spirit's particles flare up first.
    const float flareSeconds = type == Spirit::Great ? 0.1f : 0;
    if (flareSeconds > 0)
        tween::scale(cps->node(), 2.5f * cps->node().scale(), flareSeconds).ease(Ease::InCubic);
    fade(flareSeconds);
}

void MySkill_SeireiBook_One::fade(float particleDelay) {
    // The delay is taken off the duration, so particles and sprite finish together: after a flare
    // of 0.1 seconds the particles shrink for 0.2.
    tween::scale(cps->node(), 0, kFadeSeconds - particleDelay).ease(Ease::InCubic).delay(particleDelay);
    fadeAndEnd(kFadeSeconds, Ease::InCubic);
}
