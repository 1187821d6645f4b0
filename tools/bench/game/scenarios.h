// The real game, played by the driver's hand and measured. Each scenario needs a process of its own.
#pragma once

#include <map>
#include <string>

namespace bench {

using Figures = std::map<std::string, double>;

// That many enemies, with shots, six skills, awakening and both shadow swords, at the fullest quality.
// The logic and the building of the draw lists, with no GL. The driver's preset chooses the skills.
Figures worstBattle(int enemies, const char* preset = "blades");
// A short one at full strength, which throws when it passes the limit of draw calls or allocates.
Figures worstBattleCounts(const char* preset);
// At full strength and really drawn.
Figures worstBattleDrawn();

// These draw every frame, 540 by 960.

// A battle of level 60, in front of every background in turn.
Figures usualBattle();
// The map of a long run, at rest and dragged.
Figures map();
// From nothing to the title.
Figures startUp();
// From the title through the windows, a battle and every background, for its stalls and its memory.
Figures roundTrip();

} // namespace bench
