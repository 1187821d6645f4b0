/*
 * Drops one great sword on a point of the ground and sets off its damage, burst and smoke. ObjON()
 * works out the whole fall at once and hands it to a single tween sequence, which later calls
 * land() and then end(). Positions are worked out for the tip and moved back by the blade's
 * length, because the node is at the pommel.
 */
#include "combat/skills/blades/meteor.h"

#include "battle/draw_order.h"
#include "combat/effects/battle_effects.h"
#include "combat/effects/sprites/flip_books.h"
#include "combat/hits.h"
#include "combat/skills/blades/blade.h"
#include "engine/core/random.h"
#include "engine/render/effects/particle_system.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/math.h"

namespace tween = engine::tween;
using engine::Vec2;

namespace {

// How far to the side of its impact the fall may start.
constexpr float kWidestSlant = 400;
// The reach of an impact that the smoke covers at its own size.
constexpr float kSmokeReach = 128;

} // namespace

void MySkill_MeteoSord_one::ObjON(float targetX, double atk, float range_s, float scale) {
    const float length = skill::bladeLength(*sr->sprite) * scale;
    // A blade of 400 at a `range_s` of 1 reaches 400 * 0.35 + 50 = 190, and at 1.5 it reaches 285.
    // The same number sizes the smoke.
    const float hitRange = (length * 0.35f + 50) * range_s;
    const Vec2 impact(targetX, Config::gameGamenZimenY);
    // The slant changes only the look of the fall, since the impact depends on `targetX` alone.
    const Vec2 start(targetX + engine::cosmeticRandom().range(-kWidestSlant, kWidestSlant),
                     Config::gameGamenU);
    const float angle = QVRMath::getAim(start, impact);
    const Vec2 blade = length * skill::heading(angle);

    begin(start - blade);
    TF.setScale(scale);
    TF.setRotation(skill::bladeRotation(angle));
    // The last use left the sword burning, so it starts whole again.
    sr->material.burn = 0;
    sr->material.burnSeed = engine::cosmeticRandom().value();
    flames->play();
    AudioMana_Sound::Sound_Skill_MeteoHatudou();

    // The fall ends at 0.96 seconds and the hit follows at 0.994. The burn would last until 2.1,
    // but end() comes at 1.5. land() gets its values by copy, as the locals are gone by then.
    tween::sequence(*this)
        .insert(0.2f, tween::move(TF, impact - blade, 0.76f).ease(engine::Ease::InSine))
        .insertCall(0.78f, [] { AudioMana_Sound::Sound_Skill_Meteo(); })
        .insert(0.8f, tween::field(*sr, sr->material.burn, 1, 1.3f))
        .insertCall(0.994f, [=, this] { land(impact, atk, hitRange); })
        .insertCall(1.5f, [this] { end(); });
    sr->color.a = 1;
}

void MySkill_MeteoSord_one::land(Vec2 impact, double atk, float hitRange) const {
    ColliderFuncMyMana::meteoSordHit(impact, atk, hitRange);
    flames->stop();
    // The burst stands upright, however the sword leans.
    meteoSordParticle1->node().setRotation(-TF.rotation());
    meteoSordParticle1->play();
    MySkill_MeteoSord::KemuriOn(impact, hitRange);
}

void MySkill_MeteoSord::KemuriOn(Vec2 point, float hitRange) {
    static const SpriteFrames kemuriEffectSpA = engine::spriteFrames("effects/smoke");
    const auto puff = [&](float size, float alpha, int order, float frameSeconds) {
        // A reach of 190 draws the first puff at 190 / 128, about 1.48 times its size. The second
        // is smaller, fainter and drawn beneath it, and its slower frames let it linger.
        BattleEffectMana::inst->smoke->StartSpParaPara(
            point, kemuriEffectSpA, hitRange / kSmokeReach * size, engine::kWhite.withAlpha(alpha),
            drawOrder::kSpriteEffects + order, frameSeconds, false);
    };
    puff(1, 0.95f, 3, 0.04f);
    puff(0.85f, 0.5f, 2, 0.045f);
}
