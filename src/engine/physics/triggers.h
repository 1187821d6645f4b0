// Finds the colliders' new contacts and reports them. Used by the loop, not by game code.
#pragma once

#include "engine/physics/collider.h"

#include <array>
#include <vector>

namespace engine {

class Triggers {
public:
    Triggers();
    Triggers(const Triggers&) = delete;
    Triggers& operator=(const Triggers&) = delete;
    ~Triggers();

    static Triggers& current();

    // A collider is made or deleted. The lists keep room for every collider there is, so that switching
    // pooled objects on never makes them grow.
    void join(int kind);
    void leave(int kind);

    void add(Collider& collider);
    void remove(Collider& collider);
    void step();

private:
    // A collider as it stands in the world in this step: a convex hull grown by a radius.
    struct Shape {
        Collider* collider;
        std::array<Vec2, Collider::kMostCorners> points;
        std::size_t pointCount;
        float radius;
        Rect bounds;
    };
    struct Entry {
        Collider* listener;
        Collider* other;
    };

    static void place(Shape& shape);
    static bool overlap(const Shape& a, const Shape& b);
    void findEntries(const Shape& listener);

    std::array<std::vector<Shape>, Collider::kKinds> byKind_;
    std::vector<Collider::Contact> touching_;
    std::vector<Entry> entries_;
    std::size_t population_ = 0;
    std::array<std::size_t, Collider::kKinds> populationByKind_{};
};

} // namespace engine
