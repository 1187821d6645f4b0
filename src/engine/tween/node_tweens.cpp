// The tweens of a node's transform and rectangle.
#include "engine/core/random.h"
#include "engine/tween/tween.h"

#include <algorithm>

namespace engine::tween {
namespace {

// A getter and setter pair, so that position, size and scale can share the two helpers below.
struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property kPosition{&Node::position, &Node::setPosition};
constexpr Property kSizeDelta{&Node::sizeDelta, &Node::setSizeDelta};
constexpr Property kScale{&Node::scale, &Node::setScale};

Tween bothAxes(Node& node, Property property, Vec2 end, float seconds) {
    const auto get = [&node, property] { return (node.*property.get)(); };
    const auto set = [&node, property](Vec2 now) { (node.*property.set)(now); };
    return value(node, get, set, end, seconds);
}

Tween oneAxis(Node& node, Property property, float Vec2::*axis, float end, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.get)().*axis; };
    const auto set = [&node, property, axis](float now) {
        // Both axes are read afresh at each step, so that the other one keeps whatever value it
        // has by then. This lets moveX and moveY run on one node together.
        Vec2 both = (node.*property.get)();
        both.*axis = now;
        (node.*property.set)(both);
    };
    return value(node, get, set, end, seconds);
}

// Goes from 0 through peak(0), peak(1), … and back to 0, each swing a little slower than the one before.
template <class Peak>
Tween swing(Node& node, float degrees, float seconds, int vibrato, Peak peak) {
    // At least two: one swing out to a peak and one back to 0.
    const int swings = std::max(toInt(static_cast<float>(vibrato) * seconds), 2);
    const auto curve = [swings, peak](float share) {
        const auto height = [&](int i) {
            // The start and the end of the last swing are 0 whatever `peak` says, so `peak` is
            // asked only for 0 to swings - 2.
            return i < 0 || i >= swings - 1 ? 0
                                            : peak(i, 1 - static_cast<float>(i) / static_cast<float>(swings));
        };
        // Swing i lasts i + 1 units, which makes swings * (swings + 1) / 2 in all. With 4 swings
        // and a share of 0.5, time is 5 of 10 units; taking off 1 and 2 leaves 2, two thirds into
        // the third swing. The loop stops at the last swing, so rounding cannot run past it.
        float time = share * static_cast<float>(swings * (swings + 1)) / 2;
        int i = 0;
        for (; i < swings - 1 && time > static_cast<float>(i + 1); ++i)
            time -= static_cast<float>(i + 1);
        return lerp(height(i - 1), height(i), eased(Ease::OutQuad, time / static_cast<float>(i + 1)));
    };
    // The curve gives a share of `degrees` to add to the starting angle, so its final 0 brings the
    // node back to where it began.
    return rotateWhole(node, degrees, seconds).relative().curve(curve);
}

} // namespace

Tween move(Node& node, Vec2 position, float seconds) {
    return bothAxes(node, kPosition, position, seconds);
}

Tween moveX(Node& node, float x, float seconds) {
    return oneAxis(node, kPosition, &Vec2::x, x, seconds);
}

Tween moveY(Node& node, float y, float seconds) {
    return oneAxis(node, kPosition, &Vec2::y, y, seconds);
}

Tween resize(Node& node, Vec2 sizeDelta, float seconds) {
    return bothAxes(node, kSizeDelta, sizeDelta, seconds);
}

Tween scale(Node& node, Vec2 scale, float seconds) {
    return bothAxes(node, kScale, scale, seconds);
}

Tween scale(Node& node, float scale, float seconds) {
    return bothAxes(node, kScale, {scale, scale}, seconds);
}

Tween scaleX(Node& node, float x, float seconds) {
    return oneAxis(node, kScale, &Vec2::x, x, seconds);
}

Tween scaleY(Node& node, float y, float seconds) {
    return oneAxis(node, kScale, &Vec2::y, y, seconds);
}

Tween rotate(Node& node, float degrees, float seconds) {
    return rotateWhole(node, degrees, seconds).shortestTurn();
}

Tween rotateWhole(Node& node, float degrees, float seconds) {
    const auto get = [&node] { return node.rotation(); };
    const auto set = [&node](float now) { node.setRotation(now); };
    return value(node, get, set, degrees, seconds);
}

Tween shakeRotation(Node& node, float seconds, float degrees, int vibrato, float randomness, bool fadeOut) {
    // One seed serves the whole shake. Peak i is worked out again from seed + i whenever it is
    // needed, so it must come out the same at each step, and as the end of one swing and the start
    // of the next. The sum is unsigned so that it may wrap.
    const std::uint32_t seed = cosmeticRandom().bits();
    return swing(node, degrees, seconds, vibrato, [=](int i, float remaining) {
        const float uneven = Random(static_cast<std::int32_t>(seed + static_cast<std::uint32_t>(i))).value();
        // With `uneven` at 0.5 and `randomness` at 90, the peak is 1 - 0.25 = 0.75 of its full
        // size.
        const float size = (1 - uneven * randomness / 180) * (fadeOut ? remaining : 1);
        return i % 2 == 0 ? size : -size;
    });
}

Tween punchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    // With 4 swings and an elasticity of 0.5 the peaks are 1, -0.375 and 0.5, then 0.
    return swing(node, degrees, seconds, vibrato,
                 [=](int i, float remaining) { return i % 2 == 0 ? remaining : -remaining * elasticity; });
}

} // namespace engine::tween
