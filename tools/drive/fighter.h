// A hand that defends the guarded sword. It reads the field, but acts only by tapping, at a person's pace.
#pragma once

#include "drive/session.h"

namespace drive {

// Fights until that moment of the battle: "wave" when the next one starts, "boss" for the boss phase, "shot"
// when an enemy's shot is in flight, or "end" when the battle is decided. Throws Failure if it never comes.
// Also "aura" when awakening is ready, "awakening" once he has tapped the hero for it, and "skillN" and
// "skillN-spent" while the Nth skill's gauge is lit and dark.
void fightUntil(Session& session, std::string_view moment);
// The same with his hands in his lap.
void watchUntil(Session& session, std::string_view moment);

} // namespace drive
