#include "theme/text_styles.h"

#include "engine/ui/label.h"

#include <algorithm>

namespace theme {
namespace {

// Below this a text can no longer be read on a phone, and counts as overflowing.
constexpr float kSmallestSize = 16;
constexpr float kOutlineWidth = 0.11f;

} // namespace

void Text::applyTo(engine::Label& label) const {
    label.color = color;
    label.style.fontSize = size;
    label.style.minFontSize = std::min(size, kSmallestSize);
    label.style.autoSize = true;
    label.style.align = align;
    label.style.verticalAlign = verticalAlign;
    label.style.wrap = wrap;
    label.outlineWidth = outline ? kOutlineWidth : 0;
    label.outlineColor = kInk;
}

} // namespace theme
