// The three families of air patterns. Each keeps its own state and gives the next position.
#pragma once

#include "battle/enemies/movement/movement.h"

// What a flight is told at each fixed step.
struct FlightStep {
    engine::Vec2 position;
    engine::Vec2 target; // on the guarded sword
    float speed;
    float eagerness; // the factor that the distance from the sword calls for
    float midStop;   // the factor of a halt on the way

    // Covered in this step.
    float distance() const;
};

// Stays where it is.
struct Hovering {
    static engine::Vec2 advance(const FlightStep& step) { return step.position; }
};

// Heads for the sword at a height of its own (B), bobbing (A). One pattern also surges and drifts back (C).
class BobbingFlight {
public:
    explicit BobbingFlight(const EnemyData_OnPlayerData& data);

    engine::Vec2 advance(const FlightStep& step);

private:
    // Far from the sword it mostly seeks its height (takasa); near it, the target itself.
    engine::Vec2 TakasaItiTyousei(float vcx, engine::Vec2 target) const;
    float surge() const;

    bool surges_;
    float bobStrength_;
    float surgeStrength_;
    float temperament_; // a low one keeps less to its x
    float phase_;
    float height_ = 0; // a y; 0 for none
};

// Visits a number (A) of random points, and then the sword.
class WanderingFlight {
public:
    WanderingFlight(const EnemyData_OnPlayerData& data, engine::Vec2 position);

    engine::Vec2 advance(const FlightStep& step);
    // After a strike on the sword it wanders anew.
    void restart(engine::Vec2 position);

private:
    void setChangeRandamPoint(engine::Vec2 position);
    engine::Vec2 randomPoint(engine::Vec2 position) const;

    EnemyMove::MoveType pattern_;
    int points_;
    int visited_ = 0;
    engine::Vec2 point_{};
    engine::Vec2 side_{1, 1}; // on which the point lay when it was chosen
    float onPoint_ = 0;       // seconds, from a random time below 0
    float untilAim_ = 3;
    // Radians.
    float wantedHeading_ = 0;
    float heading_ = 0;
};

// Dashes (C) at the sword at an interval (B), the first few times (A) far off the mark.
class DashingFlight {
public:
    explicit DashingFlight(const EnemyData_OnPlayerData& data);

    engine::Vec2 advance(const FlightStep& step);
    // After a strike on the sword the dash ends and the wide ones begin anew.
    void restart();
    void cutShort() { dashLeft_ /= 2; }

private:
    void beginDash(engine::Vec2 position);

    float wideSpread_;
    int wideDashes_;
    int dashes_;
    float interval_;
    float strength_;
    float dashSeconds_;
    float sinceDash_;
    float dashLeft_ = 0;
    engine::Vec2 direction_{};
    engine::Vec2 previousDirection_{};
};
