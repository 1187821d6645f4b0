// Builds the pop-up layer.
#pragma once

namespace engine {
class Node;
}
class PopWindowMana;

// Adds the message boxes, the busy overlay and the toast below `canvas`, each at its own drawing order.
// It comes before the builders of the shared windows, which put themselves into the manager.
PopWindowMana& buildPopWindows(engine::Node& canvas);
