// The area that a swing of the hero's sword hits: a trigger of the kind contact::kHitWindow, which is put
// on the strike's point and switched on for three frames. The enemies notice the contact.
#pragma once

#include "combat/sword/attack_mode.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

#include <optional>

namespace engine {
class Collider;
}

class AttackRangeColider : public engine::Component {
public:
    // Opens it and rolls for a critical hit, unless it is open already.
    void on(engine::Vec2 pos, AttackMode mode);
    void setMuki(float muki);
    void setScale(float s);
    // The reach of the attack for which it last opened.
    float getAtkLen() const;

    // It is open; a contact counts only then.
    bool kougekiHaniColiderOn = false;

    // Where it waits while closed.
    const engine::Node* sword = nullptr;
    engine::Collider* atkmode0Collider = nullptr;
    engine::Collider* atkmode1Collider = nullptr;
    engine::Collider* atkmode2Collider = nullptr;

private:
    engine::Task<> stayOpen();
    void fitShapes() const;
    void switchShapes(std::optional<AttackMode> on) const;

    float typeBetuScaleBairitu = 1; // the attack's factor on the reach
    float rangeScale = 1;
};

// A shadow sword's reach. It tests a plain circle, so it has no trigger.
class AttackRangeColider_Shadow {
public:
    void SetScale(float s);
    float getAtkLen() const;

private:
    float rangeScale = 1;
};
