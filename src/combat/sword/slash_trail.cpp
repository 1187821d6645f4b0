#include "combat/sword/slash_trail.h"

#include "combat/sword/blade_wake.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/effects/ribbon_trail.h"

#include <array>

using engine::Vec2;

namespace {

constexpr float kTrailAlpha = 0.8f;
constexpr float kFadePerSecond = 2.8f;
constexpr float kFaintestAlpha = 0.1f;

constexpr std::size_t kArcPlaces = 6;

// A swing by someone who faces left, about its target. The blade's base moves in a line while it turns.
struct Arc {
    float width;
    // The base is relative to the target. An angle of 0 points the blade along positive x, which
    // is behind someone who faces left.
    Vec2 firstBase;
    Vec2 baseTravel;
    float firstDegrees;
    float lastDegrees;
    // The range by which the tips between the first and the last are moved, so that no two swings are alike.
    engine::Rect jitter;
};

// In both arcs, `size` is 1 for the sword that a hero starts with.
Arc ATK0Pr(float blade) {
    const float width = blade * 1.15f;
    // Size 1 is a blade 70.2 long, as 70.2 * 1.15 = 80.73; ATK1Pr's divisor comes to the same
    // length. The factors below have weights that add up to 1, so at size 1 the plain numbers
    // hold.
    const float size = width / 80.73f;
    // Drawn once a swing and used in both bounds, so it lowers the whole range without widening
    // it: a sag of 1 gives -12 to -3 at size 1.
    const float sag = 1.5f * engine::cosmeticRandom().value();
    return {.width = width,
            .firstBase = {(0.55f * size + 0.45f) * -7, (0.1f * size + 0.9f) * 23},
            .baseTravel = {(0.78f * size + 0.22f) * 25, (0.58f * size + 0.42f) * -7.6f},
            .firstDegrees = 180,
            .lastDegrees = -20,
            .jitter = {Vec2(-2, (-1 - sag) * 6) * size, Vec2(2, (0.5f - sag) * 6) * size}};
}

// The x travel shrinks as the sword grows, and changes sign: -20.3 at size 1, but about 2.4 at
// size 2.
Arc ATK1Pr(float blade) {
    const float width = blade * 1.15f * 1.05f;
    const float size = width / 84.7665f;
    return {.width = width,
            .firstBase = {(1.2f * size - 0.2f) * -20, (0.1f * size + 0.9f) * -22},
            .baseTravel = {(-1.12f * size + 2.12f) * -20.3f, (0.62f * size + 0.38f) * 16.7f},
            .firstDegrees = 400,
            .lastDegrees = 80,
            .jitter = {Vec2(-1.5f, -3) * size, Vec2(1.5f, 0) * size}};
}

std::array<BladeWake_NoTF::Element, kArcPlaces> placesAlong(const Arc& arc, Vec2 target, float muki) {
    engine::Random& random = engine::cosmeticRandom();
    const Vec2 mirror{muki, 1};
    std::array<BladeWake_NoTF::Element, kArcPlaces> places;
    for (std::size_t i = 0; i < kArcPlaces; ++i) {
        const float share = static_cast<float>(i) / (kArcPlaces - 1);
        const float degrees = engine::lerp(arc.firstDegrees, arc.lastDegrees, share);
        const Vec2 base = target + (arc.firstBase + arc.baseTravel * share) * mirror;
        Vec2 tip = base + engine::rotated({arc.width, 0}, degrees) * mirror;
        // The ends stay exact, so a swing starts and finishes at its set angles. The jitter is
        // added after mirroring, which is harmless because its x range is symmetric in both arcs.
        if (i != 0 && i != kArcPlaces - 1) {
            tip.x += random.range(arc.jitter.min.x, arc.jitter.max.x);
            tip.y += random.range(arc.jitter.min.y, arc.jitter.max.y);
        }
        places[i] = {base, tip};
    }
    return places;
}

} // namespace

void SlashTrailPlus::SlashTrailInit() const {
    traicSclipt->color.a = 0;
    traicSclipt->restart();
}

void SlashTrailPlus::Main_Start() {
    alphaOn = false;
    traicSclipt->color.a = kTrailAlpha;
    traicSclipt->startPoint = trailTruePos1;
    traicSclipt->endPoint = trailTruePos2;
    traicSclipt->restart();
}

// The trail is not restarted here, so what it has already drawn stays and fades while the sword
// moves on.
void SlashTrailPlus::Main_PosStop() {
    tempPos1->setWorldPosition(trailTruePos1->worldPosition());
    tempPos2->setWorldPosition(trailTruePos2->worldPosition());
    traicSclipt->startPoint = tempPos1;
    traicSclipt->endPoint = tempPos2;
    Main_FeedOut();
}

void SlashTrailPlus::onFrame() {
    if (!alphaOn) return;
    float& alpha = traicSclipt->color.a;
    alpha -= kFadePerSecond * engine::deltaTime();
    if (alpha >= kFaintestAlpha) return;
    alpha = 0;
    alphaOn = false;
}

void SlashTrailPlus::Pr_Start(AttackMode type, Vec2 myMoveEndPos, float muki) const {
    if (type == AttackMode::StrikeDown) return;
    // Measured in the world, so the arc fits the size at which the sword is drawn at this moment,
    // even while it is growing.
    const float blade = engine::length(trailTruePos2->worldPosition() - trailTruePos1->worldPosition());
    const Arc arc = type == AttackMode::GroundSlam ? ATK0Pr(blade) : ATK1Pr(blade);
    traicSclipt_NoTF->MyColor.a = kTrailAlpha;
    traicSclipt_NoTF->Add(placesAlong(arc, myMoveEndPos, muki), arc.width);
}

void SlashTrailPlus::ATKPrReset() const {
    traicSclipt_NoTF->Deactivate();
}

// Each keeps its own alpha: the sword is hidden behind a slash, which must not vanish in mid-swing.
void SlashTrailPlus::SetColor(float r, float g, float b) const {
    for (engine::Color* color : {&traicSclipt->color, &traicSclipt_NoTF->MyColor})
        *color = {r, g, b, color->a};
}
