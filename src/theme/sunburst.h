// The light behind a prize.
#pragma once

#include "theme/pieces.h"

namespace theme {

// Rays of that colour, which turn slowly for as long as they show.
Image& sunburst(Node& parent, const Box& box, Color tint);

} // namespace theme
