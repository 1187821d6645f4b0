// Builds the swords on the battle field, which is at the world's origin.
#pragma once

namespace engine {
class Node;
}
class MyShadowSordMana;
class MySordMana;

// With its hit window.
MySordMana& buildHeroSword(engine::Node& field, const engine::Node& hero);
MyShadowSordMana& buildShadowSwords(engine::Node& field);
