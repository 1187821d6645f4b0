// A hand that defends the guarded sword. It reads the field, but acts only by tapping, at a person's pace.
#pragma once

#include "drive/session.h"

namespace drive {

// From seeing something to acting on it.
inline constexpr double kReactionSeconds = 0.25;

// One blow at the worst threat, missing it by `aimError` world units; or, if he may and can, the tap that
// awakens. Either takes his reaction time, and is dropped if `isOver` comes to hold meanwhile.
void strike(Session& session, bool mayAwaken, engine::Vec2 aimError, const engine::Callback<bool()>& isOver);

// Fights until that moment of the battle: "wave" when the next one starts, "boss" for the boss phase, "shot"
// when an enemy's shot is in flight, or "end" when the battle is decided. Throws Failure if it never comes.
// Also "aura" when awakening is ready, "awakening" once he has tapped the hero for it, and "skillN" and
// "skillN-spent" while the Nth skill's gauge is lit and dark. "strike" is the hero's blow, "critical" a
// critical one on an enemy, and "shadow1" and "shadow2" the slash of that shadow sword.
void fightUntil(Session& session, std::string_view moment);
// The same with his hands in his lap.
void watchUntil(Session& session, std::string_view moment);
// Makes the guarded sword outlast this battle, for scripts that are not about winning it.
void shelterSword();

} // namespace drive
