// Tweens of the shapes that the game needs beyond the engine's own. Each has the node or sprite as its
// target.
#pragma once

#include "engine/tween/tween.h"

#include <span>

namespace engine {
class SpriteRenderer;
struct Sprite;
} // namespace engine

namespace QVREaser {

// Moves evenly to the end's x, hops `jumpPower` high on the way and lands at the end's y.
engine::Tween LocalJump(engine::Node& target, engine::Vec2 endValue, float jumpPower, float duration);
// A jump whose rise is added once more, evenly, and that turns by `angleDelta` degrees every frame.
engine::Tween LocalJump_UpdAngle(engine::Node& target, engine::Vec2 endValue, float jumpPower, float duration,
                                 float angleDelta);
// A jump that faces where it is going. `offSetXY`, if set, is asked every frame for a shift of the path.
engine::Tween LocalJump_AngleAim(engine::Node& target, engine::Vec2 endValue, float jumpPower, float duration,
                                 const engine::Callback<engine::Vec2()>& offSetXY);
// A jump that faces where it is going and wobbles, less and less.
engine::Tween LocalJump_MovingH_AngleAim(engine::Node& target, engine::Vec2 endValue, float jumpPower,
                                         float duration);

engine::Tween ShakeRotation(engine::Node& target, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut);

// A flip-book: shows each frame once. `spA` must not be empty, and must outlive the tween.
engine::Tween DPSpriteParaPara(engine::SpriteRenderer& sr, std::span<const engine::Sprite* const> spA,
                               float duration);

} // namespace QVREaser
