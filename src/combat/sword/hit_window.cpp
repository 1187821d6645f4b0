#include "combat/sword/hit_window.h"

#include "combat/hits.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

#include <cmath>

namespace {

constexpr int kOpenFrames = 3;
constexpr float kShadowReachShare = 0.6667f;

// A small sword reaches a little farther than its size says, and a large one less far.
float evenedOut(float scale) {
    return 0.95f * scale + 0.05f;
}

float reach(float rangeScale, float factor) {
    return rangeScale * 100 * factor * 1.025f + 2;
}

} // namespace

void AttackRangeColider::on(engine::Vec2 pos, AttackMode mode) {
    if (kougekiHaniColiderOn) return;
    kougekiHaniColiderOn = true;
    typeBetuScaleBairitu = mode == AttackMode::GroundSlam ? 0.8f : 0.9f;
    node().setWorldPosition(pos);
    fitShapes();
    switchShapes(mode);
    ColliderFuncMyMana::inst->EneHitColliderStart();
    engine::spawn(*this, stayOpen());
}

engine::Task<> AttackRangeColider::stayOpen() {
    co_await engine::wait::frames(kOpenFrames);
    node().setWorldPosition(sword->worldPosition());
    switchShapes(std::nullopt);
    kougekiHaniColiderOn = false;
    ColliderFuncMyMana::inst->EneHitColliderEnd();
}

// The slashes' centres hardly move as the sword grows, so the offsets work against the node's scale.
void AttackRangeColider::fitShapes() const {
    atkmode0Collider->offset = {5, 21 - 6 * rangeScale};
    const float growth = rangeScale - 1.2f;
    atkmode1Collider->offset = {8 * growth - 25, 5 * growth - 7.5f};
    atkmode1Collider->setCircle(0.5f * growth + 73);
}

void AttackRangeColider::switchShapes(std::optional<AttackMode> on) const {
    atkmode0Collider->setEnabled(on == AttackMode::GroundSlam);
    atkmode1Collider->setEnabled(on == AttackMode::AirSlash);
    atkmode2Collider->setEnabled(on == AttackMode::StrikeDown);
}

void AttackRangeColider::setMuki(float muki) {
    node().setScale({std::copysign(rangeScale, muki), rangeScale});
}

// It keeps its facing, since the sword may finish growing in mid-attack.
void AttackRangeColider::setScale(float s) {
    rangeScale = evenedOut(s);
    setMuki(node().scale().x);
}

float AttackRangeColider::getAtkLen() const {
    return reach(rangeScale, typeBetuScaleBairitu);
}

void AttackRangeColider_Shadow::SetScale(float s) {
    rangeScale = evenedOut(s);
}

float AttackRangeColider_Shadow::getAtkLen() const {
    return reach(rangeScale, 1) * kShadowReachShare;
}
