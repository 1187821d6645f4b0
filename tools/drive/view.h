// What a player can see on the screen now, and what would react to a touch.
// Places are fractions of the screen from its top left.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

struct SeenLabel {
    std::string text;
    engine::Rect rect;
    bool overflows;
};

// Anything that listens to the pointer: also a list's cell or a node of the map.
struct SeenButton {
    const engine::Node* node;
    std::string name;
    std::string text;
    engine::Rect rect;
    bool reachable; // a tap on its centre would reach it, and it is not disabled
};

struct View {
    // Looks at the running world.
    static View take();

    // The button of that name or caption, one that can be reached before one that cannot; or null.
    const SeenButton* button(std::string_view name) const;
    // Whether the screen or window of that name is in front and takes input.
    bool isReady(std::string_view name) const;

    std::string screenName() const;
    // The front window, or with none the screen.
    std::string frontName() const;

    const engine::Node* screen = nullptr;
    std::vector<const engine::Node*> windows; // front first
    std::vector<SeenLabel> labels;
    std::vector<SeenButton> buttons;
};

// Where a point of the world shows, for a node of that layer.
engine::Vec2 placeOf(engine::Vec2 worldPoint, int layer);

} // namespace drive
