/*
 * Builds tweens that turn a progress from 0 to 1 into a position, a rotation or a picture. The
 * jumps share one curve, whose start is read from the node when the tween is made, not at its
 * first step. Variants add an offset or a turn to that curve at each step.
 */
#include "shell/loop/tween_shapes.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

#include <algorithm>
#include <cmath>

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec2;

namespace {

struct Jump {
    Vec2 at(float share) const {
        // The hop is 0 at both ends and 1 halfway, while x moves evenly and the base height rises
        // fast at first. From (0, 0) to (100, 40) with power 50, the halfway point is x = 50 and y
        // = 30 + 50 = 80.
        const float hop = engine::eased(Ease::OutQuad, 1 - std::abs(2 * share - 1));
        const float rise = engine::eased(Ease::OutQuad, share);
        return {engine::lerp(start.x, end.x, share), engine::lerp(start.y, end.y, rise) + power * hop};
    }

    Vec2 start;
    Vec2 end;
    float power;
};

// The pictures point down.
void moveFacing(Node& node, Vec2 position) {
    // The aim runs from the node's present position, so this must come before the move. A step to
    // the right has angle 0, and adding 90 turns a picture that points down to the right.
    node.setRotation(QVRMath::getAim(node.position(), position) * engine::kRadiansToDegrees + 90);
    node.setPosition(position);
}

} // namespace

namespace QVREaser {

Tween LocalJump(Node& target, Vec2 endValue, float jumpPower, float duration) {
    const Jump jump{target.position(), endValue, jumpPower};
    return engine::tween::progress(target, duration,
                                   [&target, jump](float p) { target.setPosition(jump.at(p)); });
}

Tween LocalJump_UpdAngle(Node& target, Vec2 endValue, float jumpPower, float duration, float angleDelta) {
    const Jump jump{target.position(), endValue, jumpPower};
    return engine::tween::progress(target, duration, [&target, jump, angleDelta](float p) {
        target.setPosition(jump.at(p) + Vec2{0, (jump.end.y - jump.start.y) * p});
        // angleDelta is in degrees and is added at each update, not spread over the duration.
        target.setRotation(target.rotation() + angleDelta);
    });
}

Tween LocalJump_AngleAim(Node& target, Vec2 endValue, float jumpPower, float duration,
                         const engine::Callback<Vec2()>& offSetXY) {
    const Jump jump{target.position(), endValue, jumpPower};
    return engine::tween::progress(target, duration, [&target, jump, offSetXY](float p) {
        // The offset is asked for at each step, so it may change in flight, and the facing follows
        // the path including it.
        moveFacing(target, jump.at(p) + offSetXY());
    });
}

Tween LocalJump_MovingH_AngleAim(Node& target, Vec2 endValue, float jumpPower, float duration) {
    const Jump jump{target.position(), endValue, jumpPower};
    engine::Random& random = engine::cosmeticRandom();
    // Drawn once per tween, so one flight keeps the same wave throughout.
    const float speed = random.range(3.0f, 4.5f);
    const float size = random.range(80.0f, 100.0f);
    const float wholeAngle = QVRRandom::plusMinus(0.5f, random) * speed * duration;
    return engine::tween::progress(target, duration, [&target, jump, size, wholeAngle](float p) {
        // The sine is 0 at the start and the factor 1 - p is 0 at the end, so the wave leaves both
        // ends of the jump in place. With a size of 100 it stays within 20 units, and within 10 at
        // halfway.
        moveFacing(target, jump.at(p) + Vec2{0, 0.2f * (1 - p) * std::sin(wholeAngle * p) * size});
    });
}

Tween ShakeRotation(Node& target, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return engine::tween::shakeRotation(target, duration, strength, vibrato, randomness, fadeOut);
}

Tween DPSpriteParaPara(engine::SpriteRenderer& sr, std::span<const engine::Sprite* const> spA,
                       float duration) {
    // Shows the first picture at once, so spA must not be empty. The tween keeps the span, not a
    // copy, so the array must outlive it.
    sr.sprite = spA.front();
    return engine::tween::progress(sr, duration, [&sr, spA](float p) {
        // At p = 1 four pictures would give index 4; the limit keeps it at 3, the last one.
        sr.sprite =
            spA[std::min(engine::toInt<std::size_t>(p * static_cast<float>(spA.size())), spA.size() - 1)];
    });
}

} // namespace QVREaser
