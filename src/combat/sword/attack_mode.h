// The three attacks of a sword. Which one is made depends on the heights of the attacker and the target.
#pragma once

enum class AttackMode {
    GroundSlam = 0, // a half circle over a point on the ground
    AirSlash = 1,   // nearly a whole circle round a point in the air
    StrikeDown = 2, // from the air onto the ground
};
