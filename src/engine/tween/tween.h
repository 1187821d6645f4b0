// Values that change over time.
//
//     tween::scale(node, 1, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([this] { ready(); });
//
// A tween starts by itself and is linear unless told otherwise. It has a target, by which it can be killed
// or completed and with which it dies silently; a node and a component on it are different targets.
// Tweens step in the order of their making, also on inactive nodes. One of no duration ends in its first
// step. Everything here may be called from a tween's own callback, and nothing allocates once warm.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

#include <array>

namespace engine {

struct TweenRecord;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

// Refers to a tween; cheap to copy and safe to keep. Once the tween is over, every call does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenRecord& record);

    Tween ease(Ease ease, float overshoot = kUsualOvershoot) const;
    // A curve of the caller's own, from the share of the time to the share of the way.
    Tween curve(const Callback<float(float)>& curve) const;
    // The start value is read when the delay ends.
    Tween delay(float seconds) const;
    // The end value is added to the start value.
    Tween relative() const;
    // The value is an angle in degrees, and takes the shortest way round.
    Tween shortestTurn() const;
    // Plays `count` times in all, or kForever.
    Tween loops(int count, Loop loop = Loop::Restart) const;
    // Counts real time, which a slow frame does not cap.
    Tween realTime() const;
    Tween onUpdate(const Action& action) const;
    Tween onComplete(const Action& action) const;

    // True during the delay too, and false from its own completion callback on.
    bool isRunning() const;
    // Seconds played, all loops together.
    float elapsed() const;
    // 0 to 1 within the current loop; it runs back while a yo-yo does.
    float progress() const;

    // Stops it where it is, with no callback.
    void kill() const;
    // Jumps to the end and runs the callbacks. An endless tween goes on.
    void complete() const;

private:
    friend class Sequence;

    TweenRecord* record() const;

    TweenRecord* record_ = nullptr;
    std::uint32_t generation_ = 0;
};

// Tweens on one timeline. Set a tween up fully before adding it; from then on only the sequence runs it,
// and killing by its own target passes it by. The sequence dies if any of their targets does.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence append(Tween tween) const;
    // Together with the tween last appended.
    Sequence join(Tween tween) const;
    Sequence insert(float atSeconds, Tween tween) const;
    Sequence appendWait(float seconds) const;
    Sequence appendCall(const Action& action) const;
    Sequence insertCall(float atSeconds, const Action& action) const;
};

namespace tween {

void kill(const Tracked& target);
void complete(const Tracked& target);
bool isRunning(const Tracked& target);

Sequence sequence(const Tracked& target);
// A delayed call.
Tween after(const Tracked& target, float seconds, const Action& action);

// The node is the target of each of these. Positions are local unless the name says otherwise.
Tween move(Node& node, Vec2 position, float seconds);
Tween moveX(Node& node, float x, float seconds);
Tween moveY(Node& node, float y, float seconds);
Tween resize(Node& node, Vec2 sizeDelta, float seconds);
Tween scale(Node& node, Vec2 scale, float seconds);
Tween scale(Node& node, float scale, float seconds);
Tween scaleX(Node& node, float x, float seconds);
Tween scaleY(Node& node, float y, float seconds);
// The shortest way round.
Tween rotate(Node& node, float degrees, float seconds);
// By the whole difference from the current 0..360 angle, however many turns; relative() turns by `degrees`.
Tween rotateWhole(Node& node, float degrees, float seconds);
// Rocks `vibrato` times a second and ends where it began. `randomness`, 0 to 180, makes the swings uneven.
Tween shakeRotation(Node& node, float seconds, float degrees, int vibrato, float randomness, bool fadeOut);
// Swings out and dies down. `elasticity`, 0 to 1, is how far it swings back past the start.
Tween punchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity);

namespace detail {

using Channels = std::array<double, 4>;

inline Channels pack(double value) {
    return {value};
}
inline Channels pack(Vec2 value) {
    return {value.x, value.y};
}
inline Channels pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T unpack(const Channels& channels) {
    const auto at = [&](std::size_t i) { return static_cast<float>(channels[i]); };
    if constexpr (std::is_same_v<T, Color>) {
        return {at(0), at(1), at(2), at(3)};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {at(0), at(1)};
    } else if constexpr (std::is_same_v<T, int>) {
        return roundToInt(channels[0]);
    } else {
        return static_cast<T>(channels[0]);
    }
}

Tween start(const Tracked& target, const Callback<Channels()>& get,
            const Callback<void(const Channels&)>& set, const Channels& end, float seconds);

} // namespace detail

// Any int, float, double, Vec2 or Color, through a getter and a setter.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween value(const Tracked& target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return detail::start(
        target, [get] { return detail::pack(get()); },
        [set](const detail::Channels& now) { set(detail::unpack<T>(now)); }, detail::pack(end), seconds);
}

// A variable that lives as long as `target`.
template <class T>
Tween field(const Tracked& target, T& variable, std::type_identity_t<T> end, float seconds) {
    return value(
        target, [&variable] { return variable; }, [&variable](T now) { variable = now; }, end, seconds);
}

// Hands `set` the eased share, from 0 to 1.
template <class Set>
Tween progress(const Tracked& target, float seconds, Set set) {
    return value(
        target, [] { return 0.0f; }, set, 1, seconds);
}

// The alpha of a sprite, image, label or group, which is the target.
template <class T>
Tween fade(T& thing, float alpha, float seconds) {
    if constexpr (requires { thing.color.a; }) {
        return field(thing, thing.color.a, alpha, seconds);
    } else {
        return field(thing, thing.alpha, alpha, seconds);
    }
}

// The colour of a sprite, image or label, which is the target.
template <class T>
Tween tint(T& thing, Color color, float seconds) {
    return field(thing, thing.color, color, seconds);
}

} // namespace tween
} // namespace engine
