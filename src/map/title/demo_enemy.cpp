/*
 * Moves one enemy. UPD() walks, hops and sways it in steps of about a twentieth of a second, or
 * runs its fade once it is blown away, while onFixedStep() makes a hopper fall. Hops and blows are
 * tweens on the root node, and while one runs, falling and new hops hold off so that they do not
 * fight over the height. The root carries place and facing, the picture's node size and sway.
 */
#include "battle/field_geometry.h"
#include "combat/effects/shadows.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "map/title/demo_crowd.h"
#include "shell/loop/tween_shapes.h"
#include "shell/util/colors.h"
#include "shell/util/easing.h"

#include <algorithm>
#include <cmath>

using engine::cosmeticRandom;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kGround = Config::gameGamenZimenY;
constexpr engine::Color kSilhouette = QVRColor::c48688DFF;
constexpr float kSpeed = 25;
constexpr float kMoveSeconds = 0.049f;
constexpr float kSwaySeconds = 0.05f;
constexpr float kNearEnough = 10;
// A blown enemy darkens, then fades.
constexpr float kDarkenSeconds = 0.6f;
constexpr float kFadeSeconds = 0.4f;

} // namespace

void TitleEneOneMana::setEnemy(const engine::Sprite& sp2, int addSortOrder, MoveType type, float scale) {
    sr->node().setScale(scale);
    sr->sprite = &sp2;
    // This adds to the order that the enemy was built with, so a second call would shift it again.
    sr->order += addSortOrder;
    sr->color = kSilhouette;
    shadow->shadowScale = sp2.size.x * 0.04f * scale;
    moveType = type;

    engine::Random& random = cosmeticRandom();
    moveJumpTimeM = random.range(1.0f, 11.0f);
    // The clock may start at up to one and a half periods. That spreads the hops out, and an enemy
    // that draws more than a whole period is due at its first step.
    moveJumpTime = random.range(0.0f, 1.5f * moveJumpTimeM);
    moveJumpPower = random.range(1.0f, 3.0f);
    animeHuraHuraTime = random.value() * 100;
    moveTypeFloat1 = random.value() * 50;
    const int side = random.value() < 0.5f ? 1 : -1;
    targetX = node().position().x + static_cast<float>(side * random.range(50, 100));
}

bool TitleEneOneMana::UPD(float dt) {
    if (deadOn) return fadeAway(dt);
    time += dt;
    // All the time since the last step is handed over, so a walk keeps its 25 units a second at
    // any frame rate. At 60 frames a second, three frames, or 0.05 seconds, pass the limit.
    if (time >= kMoveSeconds) move(std::exchange(time, 0));
    return false;
}

void TitleEneOneMana::move(float seconds) {
    Vec2 place = node().position();
    const float gap = targetX - place.x;
    const float side = gap < 0 ? -1 : 1;
    if (moveType == MoveType::Flyer) {
        place += engine::normalized(Config::mapSordAirV2 - place) * (kSpeed * seconds);
        moveTypeFloat1 += seconds;
        place.y += 2 * std::sin(2 * moveTypeFloat1);
    } else if (std::abs(gap) >= kNearEnough) {
        place.x += side * kSpeed * seconds;
    }
    node().setPosition(place);
    node().setScale({side, 1});
    if (moveType == MoveType::Hopper) hop(seconds, side);
    sway(seconds);
}

void TitleEneOneMana::hop(float seconds, float side) {
    moveJumpTime += seconds;
    if (moveJumpTime <= moveJumpTimeM) return;
    // The clock restarts even when a jump is still running, so a hop that falls due then is
    // dropped and the next waits a full period.
    moveJumpTime = 0;
    if (tween::isRunning(node())) return;
    // A hop may overshoot the target. With a power of 2 and the target 8 to the right, it lands 82
    // further on, 74 past the target, and the enemy then walks back.
    QVREaser::LocalJump(node(), {node().position().x + 80 * side + moveJumpPower, kGround},
                        50 * moveJumpPower + cosmeticRandom().value() * 30, 1);
}

void TitleEneOneMana::sway(float seconds) {
    animeHuraHuraTimeInterval += seconds;
    if (animeHuraHuraTimeInterval <= kSwaySeconds) return;
    animeHuraHuraTime += std::exchange(animeHuraHuraTimeInterval, 0);
    sr->node().setRotation(6 * std::sin(4 * animeHuraHuraTime));
}

void TitleEneOneMana::onFixedStep() {
    if (moveType == MoveType::Flyer || deadOn || tween::isRunning(node())) return;
    // It falls from the ground too, and so one that stands dips below it and comes back a step later.
    Vec2 place = node().position();
    if (place.y < kGround) {
        airTime = 0;
        place.y = kGround;
    } else {
        airTime += engine::kFixedStep;
        // This is the way for one fixed step, about 4.65 units after a second in the air, and it
        // is not scaled by the step's length. Changing kFixedStep would change how fast enemies
        // fall.
        place.y -= (0.25f * airTime + 0.75f * airTime * airTime) * 9.1f * 0.5f + 0.1f;
    }
    node().setPosition(place);
}

void TitleEneOneMana::onAfterFrame() {
    shadow->lastupd_enemy(ShadowOne::breathing());
}

void TitleEneOneMana::deadForce(float flyX, float power) {
    if (std::exchange(deadOn, true)) return;
    // A hop under way has to end first, or two tweens would move the node. The new flight takes
    // 1.5 seconds but the fade only 1, so the enemy vanishes before it lands.
    tween::kill(node());
    QVREaser::LocalJump(node(), node().position() + Vec2{flyX, 0}, power, 1.5f);
}

bool TitleEneOneMana::fadeAway(float dt) {
    deadColortime += dt;
    if (deadColortime >= kDarkenSeconds + kFadeSeconds) return true;

    // The 1 that the clock counts down from is the sum of the darkening and the fade, 0.6 + 0.4.
    // If either changes, it has to change too.
    node().setScale(EasingMath::OutQuad(1 - deadColortime, 1, 1, 0));
    const float light = 1 - engine::eased(engine::Ease::OutSine, deadColortime / kDarkenSeconds);
    const float fading = std::max(deadColortime - kDarkenSeconds, 0.0f);
    sr->color = {kSilhouette.r * light, kSilhouette.g * light, kSilhouette.b * light,
                 1 - EasingMath::InQuint(fading, kFadeSeconds, 1, 0)};
    return false;
}

// The crowd's list still holds the pointer after this, so the caller has to drop it, as UPD() and
// removeAll() do.
void TitleEneOneMana::objOFF() {
    node().setActive(false);
    node().destroy();
}
