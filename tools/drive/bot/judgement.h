// What the bot thinks of equipment, skills and routes. All of it only reads the game.
// It is the judgement of a sensible player, not of one who has worked the tables out.
#pragma once

#include <optional>

class ItemOne;
class MapInfoOne_OPD;

namespace drive::judgement {

// Putting an item into a slot, and by what share that makes the hero stronger.
struct Change {
    const ItemOne* item = nullptr;
    int slot = 0;
    double gain = 0;
};

// The best slot for one more unit of the item. The gain is 0 when it would help nowhere.
Change bestUseOf(const ItemOne& item);
// The best that can be done with what is owned and not worn.
Change bestChange();

// The slot into which a skill should go: an empty one, or else that of the commonest skill below it.
std::optional<int> slotFor(const ItemOne& skill);
// By what share it would make the hero stronger there.
double gainFrom(const ItemOne& skill);

// The battle or warp to take next: onward from the best clear, by a hard branch when he is fit for it.
const MapInfoOne_OPD& nextNode();

} // namespace drive::judgement
