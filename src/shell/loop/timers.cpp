/*
 * Keeps timers in a pool of reusable records and steps those in use once per update. The first
 * request creates the pool, which registers itself with the update loop. A request takes a free
 * record or appends one, and the tweens are timers whose callback writes a blended value to a node
 * or sprite. Ending, killing, or losing the owner or bound node clears the record and frees it.
 */
#include "shell/loop/timers.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

#include <algorithm>

using engine::Node;
using engine::SpriteRenderer;
using engine::Tracked;
using Timer = VyoUpdate::VyoUpdateOne;

namespace {

constexpr float kOvershoot = 1;

// Exact at both ends.
float mix(float from, float to, float progress) {
    return (1 - progress) * from + progress * to;
}

} // namespace

Timer& Timer::OnComplete(const engine::Action& func) {
    endFunc = func;
    return *this;
}

Timer& Timer::SetEase(engine::Ease ease) {
    easeType = ease;
    return *this;
}

Timer& Timer::SetTarget(Node& tf) {
    isSetTF = true;
    targetTF = tf;
    return *this;
}

void Timer::Kill() {
    // Init leaves the callbacks alone, so a freed record must already be empty, or its next user
    // would inherit them.
    SetNull();
    isPoolOK = true;
}

void Timer::SetNull() {
    isSetTF = false;
    targetTF = nullptr;
    endFunc = nullptr;
    updFunc = nullptr;
    upd2Func = nullptr;
}

void Timer::Init() {
    isPoolOK = false;
    sumTime = 0;
    easeType = engine::Ease::Linear;
    isSetTF = false;
    targetTF = nullptr;
}

void Timer::IsEqualAndKill(const Node& tf) {
    if (!isPoolOK && targetTF == &tf) Kill();
}

void Timer::UPD(float dt) {
    sumTime += dt;
    // A destroyed node and no binding both read as a null targetTF; isSetTF tells them apart.
    if (!owner || (isSetTF && (!targetTF || !targetTF->activeInTree()))) return Kill();

    // A time of zero ends at the first step, so the division below is not reached with it.
    const bool ended = sumTime >= maxTime;
    const float progress = ended ? 1 : engine::eased(easeType, sumTime / maxTime, kOvershoot);
    engine::log::guarded([&] {
        // The last progress of 1 is shown before endFunc runs. A delay sets endFunc alone, so this
        // relies on empty callbacks being harmless to call.
        updFunc(progress);
        upd2Func(progress, *this);
        if (ended) endFunc();
    });
    if (ended) Kill();
}

VyoUpdate::VyoUpdate() {
    GeneralUPDMana::AddUPD(*this);
}

VyoUpdate& VyoUpdate::inst() {
    static VyoUpdate timers;
    return timers;
}

// A callback may kill its own timer and start another; that one must not get the record still being stepped.
Timer& VyoUpdate::GetOne(const Tracked& owner, float time) {
    VyoUpdate& timers = inst();
    // If a callback in the last step killed its timer and got the same record back, the closing
    // Kill in Timer::UPD would end the new timer too.
    const auto free = std::ranges::find_if(
        timers.poolList, [&](const Timer& timer) { return timer.isPoolOK && &timer != timers.stepping_; });
    // A deque keeps its elements in place when it grows at the end, so stepping_ and references
    // already handed out stay valid.
    Timer& timer = free != timers.poolList.end() ? *free : timers.poolList.emplace_back();
    timer.Init();
    timer.owner = owner;
    timer.maxTime = time;
    return timer;
}

Timer& VyoUpdate::DelayFunc(const Tracked& owner, float time, const engine::Action& func) {
    return GetOne(owner, time).OnComplete(func);
}

Timer& VyoUpdate::UPDFunc(const Tracked& owner, float time, const engine::Callback<void(float)>& func) {
    Timer& timer = GetOne(owner, time);
    timer.updFunc = func;
    return timer;
}

Timer& VyoUpdate::UPDFunc(const Tracked& owner, float time,
                          const engine::Callback<void(float, Timer&)>& func) {
    Timer& timer = GetOne(owner, time);
    timer.upd2Func = func;
    return timer;
}

Timer& VyoUpdate::Scale(Node& tf, float targetXY, float time) {
    // The starting scale is the one at this call. The node is also the owner, so UPD drops the
    // timer before this reference could be used after the node's end.
    const auto show = [&tf, first = tf.scale(), targetXY](float p) {
        tf.setScale({mix(first.x, targetXY, p), mix(first.y, targetXY, p)});
    };
    return UPDFunc(tf, time, show).SetTarget(tf);
}

Timer& VyoUpdate::ScaleY(Node& tf, float targetY, float time) {
    const auto show = [&tf, first = tf.scale().y, targetY](float p) {
        // Reads x afresh at each step, so something else may change the width meanwhile.
        tf.setScale({tf.scale().x, mix(first, targetY, p)});
    };
    return UPDFunc(tf, time, show).SetTarget(tf);
}

Timer& VyoUpdate::Color(SpriteRenderer& sr, engine::Color targetColor, float time) {
    const auto show = [&sr, from = sr.color, to = targetColor](float p) {
        sr.color = {mix(from.r, to.r, p), mix(from.g, to.g, p), mix(from.b, to.b, p), mix(from.a, to.a, p)};
    };
    // The sprite is the owner and its node the target, so either overload of Kill finds this
    // timer.
    return UPDFunc(sr, time, show).SetTarget(sr.node());
}

Timer& VyoUpdate::Fead(SpriteRenderer& sr, float targetAlpha, float time) {
    // Each step writes all four channels, so a change of hue during the fade is overwritten with
    // the colour held at this call.
    return Color(sr, sr.color.withAlpha(targetAlpha), time);
}

void VyoUpdate::Kill(const Node& tf) {
    for (Timer& timer : inst().poolList)
        timer.IsEqualAndKill(tf);
}

void VyoUpdate::Kill(const SpriteRenderer& sr) {
    for (Timer& timer : inst().poolList) {
        if (!timer.isPoolOK && timer.owner == &sr) timer.Kill();
    }
}

// By index: a timer that a callback appends is stepped in the same pass.
void VyoUpdate::UPD(float dt) {
    for (std::size_t i = 0; i < poolList.size(); ++i) {
        // A timer that reuses a record before this index gets its first step in the next pass.
        stepping_ = &poolList[i];
        if (!stepping_->isPoolOK) stepping_->UPD(dt);
    }
    stepping_ = nullptr;
}
