/*
 * Runs one beam and draws it in either of two ways. Beam holds the state: start takes the shot and
 * its target, and step then deals the hits, follows the enemy and moves the origin until the time
 * is up. The views keep no timing of their own; dress sets the look once and show reads origin,
 * tip, width and age from the beam. So the beam must be started before it is dressed, and stepped
 * before it is shown.
 */
#include "combat/skills/magic/beam.h"

#include "battle/field_geometry.h"
#include "combat/hits.h"
#include "combat/skills/magic/lasers.h"
#include "engine/core/clock.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

using engine::deltaTime;
using engine::Vec2;

namespace {

constexpr float kOpeningSeconds = 0.1f;
constexpr float kTrembleSeconds = 0.1f;
// How wide a flare of size 1 is drawn.
constexpr float kFlareUnit = 9;

} // namespace

void Beam::start(const BeamShot& shot, Vec2 origin, const Kind& beamKind) {
    generalMana = shot.generalMana;
    kind = beamKind;
    beamWidthMax = kind.width * shot.scale;
    startPos = origin;
    sumTime = startPosAnimeTimer = 0;
    timer = shot.seconds;

    // The interval is drawn anew for each beam, so beams started together fall out of step. The
    // damage is split over the hits that fit: 1.25 seconds at 0.125 are 10 hits, and an attack of
    // 105 gives 10 each, rounded down.
    atkTimer = oneATKTime = engine::random().range(0.11f, 0.14f);
    atkTimes = engine::toInt(shot.seconds / oneATKTime);
    oneATK = std::floor(shot.atk / atkTimes);

    targetEne = shot.target;
    isEneOn = shot.target != nullptr;
    if (isEneOn) {
        // The size is read before follow, which uses it to place the tip.
        enemyMinSizeWH = shot.target->GetEnemyMinSizeWH();
        follow();
    } else {
        // With no target it hurts nobody, so where it points is only looked at.
        engine::Random& random = engine::cosmeticRandom();
        // Looks draw from the cosmetic generator and not from the one that set the hit interval
        // above.
        lastEnePos.x = QVRRandom::plusMinus(0.5f, random) * Config::blackLastKyoukaiLine;
        lastEnePos.y = Config::GetMapPosY(0.15f + 0.7f * random.value());
        lastCosSin = engine::normalized(lastEnePos - startPos);
    }
}

bool Beam::step() {
    sumTime += deltaTime();
    timer -= deltaTime();
    // The hit comes before the check of the time, so one that falls due in the beam's last frame
    // still lands.
    if (targetEne.object() && atkTimes >= 0) tick();
    if (timer <= 0) return false;
    follow();
    recoil();
    return true;
}

void Beam::tick() {
    atkTimer -= deltaTime();
    if (atkTimer > 0) return;
    if (EnemyOneMana* enemy = targetEne.living()) {
        // Adding the interval, and not setting it, keeps what the frame ran over, so the hits hold
        // their pace at uneven frame rates. One step deals one hit at most.
        atkTimer += oneATKTime;
        --atkTimes;
        ColliderFuncMyMana::GeneralSkillATK(*enemy, oneATK, kind.knockBack, kind.knockBack, 0.85f);
    }
    // Asked again after the hit, which may have killed the enemy; it also catches one that died of
    // something else since the last hit.
    if (!targetEne.living()) release();
}

void Beam::release() {
    // The target is cleared before the call goes out, so the beam no longer holds the enemy while
    // the owner deals with its death.
    generalMana->EneDeadOnLaser(std::exchange(targetEne, nullptr).object());
}

// It stops a little short of the enemy's middle.
void Beam::follow() {
    const EnemyOneMana* enemy = targetEne.living();
    // Without a living enemy the last aim stays, and the beam goes on pointing where the enemy
    // was.
    if (!enemy) return;
    const Vec2 middle = skill::middleOf(*enemy);
    lastCosSin = skill::heading(QVRMath::getAim(startPos, middle));
    // For an enemy of size 50 the beam ends 0.2 * 50 + 3 = 13 units before the middle.
    lastEnePos = middle - (0.2f * enemyMinSizeWH + 3) * lastCosSin;
}

void Beam::recoil() {
    const float length = QVRMath::GetLen(startPos, tip());
    // The nearer the tip, the harder the push back. At a length of 300 and a closeRecoil of 1 it
    // is 0.5 + 0.1 = 0.6, or 48 units a second. At 900 it is -0.5 + 0.1 = -0.4, and the origin
    // creeps forward instead.
    const float push = 1 - length / 600 + kind.closeRecoil * std::max(1 - length / 150, 0.1f);
    startPos -= deltaTime() * 80 * push * lastCosSin;

    startPosAnimeTimer += deltaTime();
    if (startPosAnimeTimer < kTrembleSeconds) return;
    startPosAnimeTimer = 0;
    // The jolts add to the origin itself, so it wanders and doesn't spring back.
    startPos.x += 1.2f * QVRRandom::plusMinus_range_base0(0.8f, 0.4f, engine::cosmeticRandom());
    startPos.y += 1.2f * QVRRandom::plusMinus_range_base0(0.8f, 0.4f, engine::cosmeticRandom());
}

Vec2 Beam::tip() const {
    // This goes by whether the beam began with a target, so the sway doesn't change its size when
    // the enemy dies.
    const Vec2 sway = isEneOn ? Vec2(0.1f * enemyMinSizeWH + 1) : Vec2(0, 30);
    return lastEnePos + sway * std::sin(2 * sumTime);
}

float Beam::width() const {
    // The smaller of age and time left opens the beam over its first tenth of a second and closes
    // it over its last: with 0.05 seconds left it is half as wide. The clamp turns a time below
    // zero into no width.
    return beamWidthMax * engine::clamp01(std::min(timer, sumTime) / kOpeningSeconds);
}

void BeamView::dress(const BeamLook& look, const Beam& beam) {
    look_ = look;
    line->sprite = look.body;
    beamStart->color = beamEnd->color = look.glow;
    show(beam);
}

void BeamView::show(const Beam& beam) const {
    const float length = QVRMath::GetLen(beam.origin(), beam.tip());
    line->points = {beam.origin(), beam.tip()};
    line->startWidth = line->endWidth = beam.width() * look_.width;
    // The picture repeats by length, so a longer beam shows more of it and doesn't stretch it.
    line->material.repeat.x = length / textureLengthScale;
    line->material.scroll.x = -beam.age() * look_.scrollSpeed;

    // The flares open and close with the beam; the one at the origin is half the size of the other.
    const float opening = beam.fullWidth() > 0 ? beam.width() / beam.fullWidth() : 0;
    // Grows with the full width but not in proportion, so thin beams still get a visible flare: 50
    // gives 11, 100 gives 19.25.
    const float endSize = (beam.fullWidth() / 50 * 0.75f + 0.25f) * 11;
    const auto flare = [&](engine::SpriteRenderer& end, Vec2 position, float size) {
        end.node().setPosition(position);
        // Dividing by the picture's own width makes a flare of one size equally wide with any
        // picture.
        end.node().setScale(size * kFlareUnit / end.sprite->size.x);
    };
    flare(*beamStart, beam.origin(), 0.5f * opening * endSize);
    flare(*beamEnd, beam.tip(), opening * endSize);
}

void ParticleBeamView::dress(const BeamLook& look, const Beam& beam) {
    // The streams' particles are as wide as their pictures are long, so that they are as thick as the look
    // asks.
    width = look.width * look.body->size.x / look.body->size.y;
    const auto stream = [&](engine::ParticleSystem& system, const engine::Sprite* picture) {
        system.style.sprite = picture;
        system.style.size = width;
        // Both streams' pictures run out from the origin at one pace.
        system.style.material.scrollSpeed.x = -look.scrollSpeed;
    };
    stream(*laser_alpha_ParticleSystem, look.body);
    stream(*laser_add_ParticleSystem, look.light);
    endGlow->style.startColor = look.glow;
    // Place and turn are set before the systems play, so no particle starts where the last beam
    // was.
    show(beam);
    for (engine::ParticleSystem* system : {laser_alpha_ParticleSystem, laser_add_ParticleSystem, endGlow})
        system->play();
}

void ParticleBeamView::show(const Beam& beam) const {
    const Vec2 origin = beam.origin();
    const Vec2 toTip = beam.tip() - origin;
    // The half turn makes the node's x axis point away from the target, so the tip lies on its
    // negative side. The tip is turned back by the same angle to give its place within the node.
    const float degrees = std::atan2(beam.heading().y, beam.heading().x) * engine::kRadiansToDegrees + 180;
    node().setPosition(origin);
    node().setRotation(degrees);
    endPointTF->setPosition(engine::rotated(toTip, -degrees));

    const float currentBeamWidth = beam.width();
    scaleLayerTF->setScale(currentBeamWidth);
    endGlow->node().setScale(currentBeamWidth);
    // A beam just started has no width yet, and the stretch below divides by it.
    if (currentBeamWidth <= 0) return;
    const float distance = engine::length(toTip);
    for (engine::ParticleSystem* system : {laser_alpha_ParticleSystem, laser_add_ParticleSystem}) {
        // The layer's scale already multiplies the particle, so the stretch makes up the rest:
        // over a distance of 400, with a beam 20 wide and particles of size 2, it is 10, since 2 *
        // 20 * 10 = 400.
        system->style.stretch = distance / currentBeamWidth / width;
        // So many pictures fit along it at their own shape.
        system->style.material.repeat.x = system->style.stretch;
    }
}
