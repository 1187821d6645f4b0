// A trigger: a shape on a node that notices when it comes to overlap another. Nothing is pushed.
//
// Overlaps are tested after each fixed step. A collider hears only of the kinds that it asks for, so many
// colliders that ignore each other cost no more than their number. Switching either collider off ends a
// contact, and switching it on again over the other is a new one.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Collider : public Component {
public:
    static constexpr int kKinds = 16;
    static constexpr std::size_t kMostCorners = 8;

    // `kind`, below kKinds, is the game's own number for what this is.
    explicit Collider(int kind);
    ~Collider() override;
    int kind() const { return kind_; }

    // Shapes are in the node's space, about `offset`. A circle grows with the larger of the two scales.
    void setBox(Vec2 size);
    void setCircle(float radius);
    float radius() const { return radius_; }
    // Convex, of up to kMostCorners corners. Use several colliders for a hollow shape.
    void setPolygon(std::initializer_list<Vec2> corners);
    Vec2 offset;

    // The handler may switch any collider off; contacts found in the same step are still reported.
    void onEnter(std::initializer_list<int> kinds, const Callback<void(Collider& other)>& handler);

    void onEnable() override;
    void onDisable() override;

private:
    friend class Triggers;

    struct Contact {
        const Collider* other;
        std::uint64_t activation;

        friend bool operator==(const Contact&, const Contact&) = default;
    };

    int kind_;
    float radius_ = 0;
    std::vector<Vec2> corners_; // empty for a circle
    std::vector<int> heardKinds_;
    Callback<void(Collider&)> handler_;
    std::vector<Contact> contacts_;
    std::uint64_t activation_ = 0; // unique to each switching on
};

} // namespace engine
