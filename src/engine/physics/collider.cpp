#include "engine/physics/collider.h"

#include "engine/physics/triggers.h"

#include <cassert>

namespace engine {

Collider::Collider(int kind) : kind_(kind) {
    Triggers::current().join(kind);
}

Collider::~Collider() {
    Triggers::current().leave(kind_);
}

void Collider::setBox(Vec2 size) {
    const Vec2 half = size * 0.5f;
    setPolygon({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void Collider::setCircle(float radius) {
    corners_.clear();
    radius_ = radius;
}

void Collider::setPolygon(std::initializer_list<Vec2> corners) {
    assert(corners.size() <= kMostCorners);
    corners_.assign(corners);
    radius_ = 0;
}

void Collider::onEnter(std::initializer_list<int> kinds, const Callback<void(Collider&)>& handler) {
    heardKinds_.assign(kinds);
    handler_ = handler;
    contacts_.reserve(2 * kinds.size());
}

void Collider::onEnable() {
    static std::uint64_t activations = 0;
    activation_ = ++activations;
    contacts_.clear();
    Triggers::current().add(*this);
}

void Collider::onDisable() {
    Triggers::current().remove(*this);
}

} // namespace engine
