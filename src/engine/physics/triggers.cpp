#include "engine/physics/triggers.h"

#include "engine/core/log.h"
#include "engine/core/room.h"
#include "engine/scene/node.h"

#include <box2d/b2_distance.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

Triggers* running = nullptr;

} // namespace

Triggers::Triggers() {
    running = this;
    // One swing can meet a whole crowd in one step.
    constexpr std::size_t kUsualMostEntries = 512;
    entries_.reserve(kUsualMostEntries);
}

Triggers::~Triggers() {
    running = nullptr;
}

Triggers& Triggers::current() {
    assert(running && "colliders need a World");
    return *running;
}

void Triggers::join(int kind) {
    const auto index = static_cast<std::size_t>(kind);
    keepRoomFor(byKind_.at(index), ++populationByKind_[index]);
    keepRoomFor(touching_, ++population_);
}

void Triggers::leave(int kind) {
    --population_;
    --populationByKind_.at(static_cast<std::size_t>(kind));
}

void Triggers::add(Collider& collider) {
    byKind_.at(static_cast<std::size_t>(collider.kind())).push_back({&collider});
}

void Triggers::remove(Collider& collider) {
    std::erase_if(byKind_[static_cast<std::size_t>(collider.kind())],
                  [&](const Shape& shape) { return shape.collider == &collider; });
}

// Everything is found before anything is reported, since handlers switch colliders on and off.
void Triggers::step() {
    for (auto& shapes : byKind_)
        std::ranges::for_each(shapes, place);
    entries_.clear();
    for (const auto& shapes : byKind_) {
        for (const Shape& shape : shapes)
            findEntries(shape);
    }
    for (const Entry& entry : entries_) {
        if (!entry.listener->node().activeInTree() || !entry.other->node().activeInTree()) continue;
        log::guarded([&] { entry.listener->handler_(*entry.other); });
    }
}

void Triggers::findEntries(const Shape& listener) {
    Collider& collider = *listener.collider;
    touching_.clear();
    for (const int kind : collider.heardKinds_) {
        for (const Shape& other : byKind_.at(static_cast<std::size_t>(kind))) {
            if (&other == &listener || !overlap(listener, other)) continue;
            touching_.push_back({other.collider, other.collider->activation_});
            if (std::ranges::find(collider.contacts_, touching_.back()) == collider.contacts_.end())
                entries_.push_back({&collider, other.collider});
        }
    }
    // Once it touches more than it has room for, it gets room for all that it can touch.
    if (collider.contacts_.capacity() < touching_.size()) {
        std::size_t touchable = 0;
        for (const int kind : collider.heardKinds_)
            touchable += populationByKind_.at(static_cast<std::size_t>(kind));
        collider.contacts_.reserve(std::max(touchable, touching_.size()));
    }
    collider.contacts_ = touching_;
}

void Triggers::place(Shape& shape) {
    const Collider& collider = *shape.collider;
    const Affine& toWorld = collider.node().toWorld();
    const bool circle = collider.corners_.empty();
    shape.radius = circle ? collider.radius_ * std::max(length(toWorld.xAxis), length(toWorld.yAxis)) : 0;
    shape.pointCount = circle ? 1 : collider.corners_.size();
    for (std::size_t i = 0; i < shape.pointCount; ++i) {
        const Vec2 point = toWorld.point(collider.offset + (circle ? Vec2{} : collider.corners_[i]));
        shape.points[i] = point;
        shape.bounds = i == 0 ? Rect{point, point}
                              : Rect{glm::min(shape.bounds.min, point), glm::max(shape.bounds.max, point)};
    }
    shape.bounds = {shape.bounds.min - shape.radius, shape.bounds.max + shape.radius};
}

// The distance query works on bare point sets, so mirrored and collapsed shapes need no special case.
bool Triggers::overlap(const Shape& a, const Shape& b) {
    if (!a.bounds.overlaps(b.bounds)) return false;

    using Points = std::array<b2Vec2, Collider::kMostCorners>;
    const auto describe = [](const Shape& shape, Points& points, b2DistanceProxy& proxy) {
        for (std::size_t i = 0; i < shape.pointCount; ++i)
            points[i] = {shape.points[i].x, shape.points[i].y};
        proxy.Set(points.data(), static_cast<int32>(shape.pointCount), shape.radius);
    };
    Points pointsA;
    Points pointsB;
    b2DistanceInput input;
    describe(a, pointsA, input.proxyA);
    describe(b, pointsB, input.proxyB);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;

    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    constexpr float kTouching = 0.01f;
    return output.distance < kTouching;
}

} // namespace engine
