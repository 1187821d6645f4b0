// Room kept ahead in a list, for a count that is known before the list fills up.
#pragma once

#include <cstddef>

namespace engine {

// Makes sure that `list` can hold `needed` without allocating, by twice as much, so that the room grows in
// steps.
template <class List>
void keepRoomFor(List& list, std::size_t needed) {
    if (list.capacity() < needed) list.reserve(2 * needed);
}

} // namespace engine
