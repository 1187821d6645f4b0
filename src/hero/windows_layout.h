// Builds the hero's windows that more than one screen opens.
#pragma once

namespace engine {
class Node;
}

// Adds them below `scene` and enters each in PopWindowMana, which must exist by now.
void buildHeroWindows(engine::Node& scene);
