/*
 * Keeps the chosen phone beside the one in use; setPhone writes both, setResolution only the
 * latter's width and height.
 */
#include "engine/device/screen.h"

#include <algorithm>

namespace engine::screen {
namespace {

Phone native;
Phone current;

} // namespace

void setPhone(const Phone& phone) {
    native = current = phone;
}

const Phone& phone() {
    return native;
}

int width() {
    return current.width;
}

int height() {
    return current.height;
}

Vec2 size() {
    return {current.width, current.height};
}

void setResolution(int width, int height) {
    // Sizes below 1 become 1, so neither side is ever zero.
    current.width = std::max(width, 1);
    current.height = std::max(height, 1);
}

Rect safeArea() {
    return {{}, size()};
}

} // namespace engine::screen
