/*
 * Rains swords from portals around the hero. SkillON() and SkillON_Kai() spread the landing points
 * and delays, and drop() pairs each sword with a portal. UPD() then takes the sword through
 * growing, falling and hitting, one flag for each, while the portal closes on a timer of its own.
 * As in ObjON() and drop(), `direction` must be set before blade() is asked for.
 */
#include "combat/skills/blades/sword_rain.h"

#include "battle/field_geometry.h"
#include "combat/hero/hero.h"
#include "engine/core/clock.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/math.h"
#include "shell/util/random.h"
#include "shell/widgets/particle_controls.h"

using engine::Color;
using engine::Vec2;
using QVRRandom::plusMinus_range_base0;

namespace {

constexpr Color kYellowPortal = Color::rgb(0xFFC93C);
constexpr Color kRedPortal = Color::rgb(0xFF4A3A);
constexpr int kImprovedRows = 4;
constexpr float kFallSecondsPerUnit = 0.0014f;

// The share starts at 0 and stays below 1. Ten swords have a spread of 180 and land from 180 left
// of the hero to 144 right.
float shareOf(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

// What lies beyond either limit comes back inside it, by up to `spread`.
float pulledInside(float x, float limit, float spread) {
    // With a limit of 300 and a spread of 180, an x of 350 lands anywhere from 120 to 300. The
    // random part keeps such swords from piling up on the limit.
    if (x > limit) x = limit - spread * engine::random().value();
    if (x < -limit) x = spread * engine::random().value() - limit;
    return x;
}

// A row's swords land evenly within `spread` of the hero.
float landingX(float heroX, float spread, float share) {
    return pulledInside(heroX - spread + 2 * spread * share, Config::kyoukaisen, spread);
}

} // namespace

void MySkill_SordRain::SkillON(double atk, int count) const {
    const float heroX = MyMana::GetPos(0).x;
    const float spread = 8 * static_cast<float>(count) + 100;
    for (int i = 0; i < count; ++i) {
        const float groundX = landingX(heroX, spread, shareOf(i, count));
        const float slant = plusMinus_range_base0(50, 25);
        const float x = pulledInside(groundX + slant, Config::blackLastKyoukaiLine, spread);
        const float y = 20 + plusMinus_range_base0(10, 5);
        drop({x, y}, groundX, atk, 0.6f * shareOf(i, count), kYellowPortal);
    }
    AudioMana_Sound::Sound_Skill_SordRainHatudou();
}

void MySkill_SordRain::SkillON_Kai(double atk, int count) const {
    const float heroX = MyMana::GetPos(0).x;
    for (int r = 0; r < kImprovedRows; ++r) {
        // The last row takes the remainder, so 10 swords fall as 2, 2, 2 and 4. With fewer than
        // four, the first three rows are empty.
        const int inRow = count / kImprovedRows + (r == kImprovedRows - 1 ? count % kImprovedRows : 0);
        const auto row = static_cast<float>(r);
        const float spread = 10 * static_cast<float>(inRow) + 25 + 25 * row;
        for (int i = 0; i < inRow; ++i) {
            const float groundX = landingX(heroX, spread, shareOf(i, inRow));
            const float slant = plusMinus_range_base0(5, 5);
            const float x = pulledInside(groundX + slant, Config::blackLastKyoukaiLine, spread);
            const float y = 80 * row - 40 + plusMinus_range_base0(2, 2);
            // Halving the way to the hero makes the rows close in: a sword meant for 100 to the
            // side lands at 50. Rows start about 0.2 seconds apart but take up to 0.625 each, so
            // they overlap.
            drop({x, y}, (groundX + heroX) / 2, atk, (0.3125f * row + shareOf(i, inRow)) * 0.625f,
                 kRedPortal);
        }
    }
    AudioMana_Sound::Sound_Skill_SordRainHatudou();
}

void MySkill_SordRain::drop(Vec2 from, float groundX, double atk, float delay, Color portal) const {
    MySkill_SordRain_One& sword = take();
    sword.ObjON(from, {groundX, Config::gameGamenZimenY}, atk, delay);
    // The portal sits near the pommel. It outlasts the growth of its sword: a delay of 0.5 gives
    // 0.75 seconds of growing and 1.2 of portal.
    SwordPortal::GetObj(portalTemplate, node()).open(from - 0.9f * sword.blade(), portal, delay + 0.7f);
}

void SwordPortal::open(Vec2 position, Color color, float seconds) {
    begin(position);
    float longestLife = 0;
    for (engine::ParticleSystem* system : {particles->m1, particles->m2, particles->m3}) {
        QVR_SoftPortalGold::SetColor(*system, color);
        longestLife = std::max(longestLife, system->style.lifetime.to);
    }
    particles->SetDuration(seconds);
    particles->m1->play();
    // The extra time lets the last particles live out their lives before the portal ends.
    engine::tween::after(*this, seconds + longestLife, [this] { end(); });
}

void MySkill_SordRain_One::ObjON(Vec2 from, Vec2 to, double attack, float dlayTime) {
    const float angle = QVRMath::getAim(from, to);
    direction = skill::heading(angle);
    beginFlight(from - blade(), to - blade());
    TF.setRotation(skill::bladeRotation(angle));
    sr->color = engine::kWhite;
    atk = attack;
    edges.hit_h = skill::bladeLength(*sr->sprite) * 0.5f * 0.9f;
    edges.hit_w = 5.75f;
    // The time grows with the distance, so long and short falls look equally fast: 500 units take
    // 0.7 seconds.
    moveTimeM = QVRMath::GetLen(from, to) * kFallSecondsPerUnit;
    isGrowing = true;
    // The delay is spent growing, so later swords grow more slowly. The 0.3 keeps the divisor in
    // grow() above zero for a delay of 0.
    timing0TimeM = 0.9f * dlayTime + 0.3f;
}

void MySkill_SordRain_One::UPD() {
    if (isGrowing) grow();
    // A sword that finishes growing starts to fall in the same frame. fall() clears `isHitOK` at
    // the ground, so hit() is skipped from then on.
    if (isMove) fall();
    if (isHitOK) hit();
}

void MySkill_SordRain_One::grow() {
    timingTime += engine::deltaTime();
    TF.setScale(std::min(timingTime / timing0TimeM, 1.0f));
    if (timingTime < timing0TimeM) return;
    isGrowing = false;
    isHitOK = isMove = true;
    AudioMana_Sound::Sound_Skill_Knife();
}

void MySkill_SordRain_One::fall() {
    moveTime += engine::deltaTime();
    const float way = engine::eased(engine::Ease::InSine, moveTime / moveTimeM);
    TF.setPosition(engine::lerp(firstPos, targetPos, way));
    if (way < 1) return;
    isHitOK = isMove = false;
    fadeOut();
}

void MySkill_SordRain_One::hit() {
    EnemyOneMana* enemy =
        edges.firstTouched(TF.position() + 1.1f * edges.hit_h * direction, 1.2f * edges.hit_h);
    if (!enemy) return;
    // Unlike a knife, the sword stops where it hit while spend() shrinks it.
    isMove = false;
    skill::strike(*enemy, atk);
    AudioMana_Sound::Sound_Skill_Hit();
    spend();
}
