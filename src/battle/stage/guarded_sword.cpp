/*
 * Runs the guarded sword's gauge, its hit flash and its shield. Protection comes from a timer or a
 * charge, and both raise the same shield, whose shieldIsUp_ flag keeps a second source from
 * restarting the fade-in. UPD has to be called every frame to count the timer down and to step the
 * flash that HIT starts.
 */
#include "battle/stage/guarded_sword.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "save/battle_stats.h"

#include <algorithm>

namespace tween = engine::tween;

namespace {

constexpr int kMostCharges = 1;
constexpr float kGaugeSeconds = 0.25f;
constexpr float kShieldSeconds = 0.1f;
constexpr float kDarkenSeconds = 0.04f;
constexpr float kRecoverSeconds = 0.3f;
// The green and blue that are left at the height of the flash.
constexpr float kReddest = 0.4f;

} // namespace

void MapSordGauge::init(double hpWariai) {
    // A glide still running would go on changing the scale after it is set here.
    tween::kill(*gaugeTF);
    gaugeTF->setScale({engine::clamp01(static_cast<float>(hpWariai)), 1});
}

void MapSordGauge::set(double hpWariai) {
    tween::kill(*gaugeTF);
    tween::scaleX(*gaugeTF, engine::clamp01(static_cast<float>(hpWariai)), kGaugeSeconds);
}

void MapSordObj::init(double hpWariai) {
    mapSordGauge->init(hpWariai);
    sr->color = engine::kWhite;
    hitAnimeType = Flash::Idle;
    GameOverEnsyutuYou_MapSordBunretu2TF->setPosition(kUpperPieceRest);
    GameOverEnsyutuYou_MapSordBunretu2TF->setRotation(0);

    mapSordDamageMukouTimer = 0;
    mapSordDamageMukouTimes = 0;
    tween::kill(*shieldSR);
    shieldSR->setEnabled(false);
    // Cleared before the opening protection is granted, since MukouStart returns early while the
    // flag is set and the shield would stay disabled.
    shieldIsUp_ = false;
    if (const float opening = GameDataMana::inst->mutekiTime_first; opening > 0)
        MapSordDamageMukouTimer(opening);
}

void MapSordObj::HIT(float hpWariai) {
    mapSordGauge->set(hpWariai);
    hitTime = 0;
    hitAnimeType = Flash::Darkening;
}

void MapSordObj::UPD() {
    if (mapSordDamageMukouTimer > 0) {
        mapSordDamageMukouTimer -= engine::deltaTime();
        // The shield stays up after the timer ends if a charge is left.
        if (!IsMukou()) lowerShield();
    }
    if (hitAnimeType != Flash::Idle) stepFlash();
}

void MapSordObj::stepFlash() {
    hitTime += engine::deltaTime();
    const bool darkening = hitAnimeType == Flash::Darkening;
    // The random factor makes the flash flicker. Halfway through darkening, level lies between 0.8
    // and 1; halfway through recovery, between 0.58 and 0.7. Each phase ends on its exact value,
    // 0.4 and then 1.
    const float share = hitTime / (darkening ? kDarkenSeconds : kRecoverSeconds);
    float level = 0;
    if (share >= 1) {
        level = darkening ? kReddest : 1;
        hitAnimeType = darkening ? Flash::Recovering : Flash::Idle;
        hitTime = 0;
    } else if (darkening) {
        level = 1 - share * engine::cosmeticRandom().value() * 0.4f;
    } else {
        level = kReddest + share * (1 - kReddest) * engine::cosmeticRandom().range(0.6f, 1.0f);
    }
    sr->color.g = sr->color.b = level;
}

void MapSordObj::MapSordDamageMukou(int mukouPlus) {
    // Charges don't pile up: adding 3 still leaves 1.
    mapSordDamageMukouTimes = std::min(mapSordDamageMukouTimes + mukouPlus, kMostCharges);
    MukouStart();
}

void MapSordObj::MapSordDamageMukouTimer(float timer) {
    mapSordDamageMukouTimer = timer;
    MukouStart();
}

void MapSordObj::DamageOnMukou() {
    // While the timer runs it pays for the hit, so a charge held at the same time is kept for
    // later.
    if (mapSordDamageMukouTimer > 0) return;
    mapSordDamageMukouTimes = std::max(mapSordDamageMukouTimes - 1, 0);
    if (mapSordDamageMukouTimes == 0) lowerShield();
}

void MapSordObj::MukouStart() {
    if (std::exchange(shieldIsUp_, true)) return;
    shieldSR->setEnabled(true);
    tween::kill(*shieldSR);
    shieldSR->color.a = 0;
    tween::fade(*shieldSR, 1, kShieldSeconds);
}

void MapSordObj::lowerShield() {
    shieldIsUp_ = false;
    tween::kill(*shieldSR);
    tween::fade(*shieldSR, 0, kShieldSeconds);
}
