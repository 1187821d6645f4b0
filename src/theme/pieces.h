// The pictures that windows and screens are made of. Only the backdrop takes touches; set `touchable` on any
// other that should. Each builder makes one child of `parent`, which is the node of what it returns.
#pragma once

#include "engine/ui/image.h"
#include "theme/box.h"
#include "theme/palette.h"

namespace theme {

using engine::Image;

// A picture as large as fits, in its own shape. With no name it is blank until it is given a sprite.
Image& icon(Node& parent, const Box& box, std::string_view picture = {});
// A picture stretched over the box, keeping its nine-slice borders.
Image& sliced(Node& parent, const Box& box, std::string_view picture, Color tint = engine::kWhite);

// A sunken area with a faint rim, which groups what belongs together.
Image& panel(Node& parent, const Box& box);
// The dark strip behind one line of a table.
Image& strip(Node& parent, const Box& box);
// A dark plate with a gold edge, for what floats over the game.
Image& plate(Node& parent, const Box& box);
// The dark capsule behind a counter.
Image& pill(Node& parent, const Box& box);
// A gold line along the middle of the box.
Image& rule(Node& parent, const Box& box);
// A soft light, to go behind an icon.
Image& glow(Node& parent, const Box& box, Color tint = kSky.withAlpha(0.3f));
// The frame of a cell that only shows something, with a rim of that colour. Returns the rim.
Image& socket(Node& parent, const Box& box, Color rim = kSky);

// Covers the whole screen, whatever the insets of its parent, darkens it and swallows every touch.
engine::Graphic& backdrop(Node& parent, float darkness = 0.55f);

// A gauge. Returns its filling, whose node's x scale is the share that shows; its parent is the whole bar.
Image& bar(Node& parent, const Box& box, Color tint = kGreen);

inline constexpr float kHeaderHeight = 104;

struct Frame {
    Image& face;   // the violet ground
    Image& header; // the dark band behind the title; the rule under it is its child
    Image& edge;   // the gold rule and the studs
};

// Dresses `body` as a window. Its face takes touches.
Frame frame(Node& body);

} // namespace theme
