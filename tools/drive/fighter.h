// A hand that defends the guarded sword. It reads the field, but acts only by tapping, at a person's pace.
#pragma once

#include "drive/session.h"

namespace drive {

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
