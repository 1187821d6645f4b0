// Builds the ads: the two video networks with their card, the banner, and the managers.
#pragma once

namespace engine {
class Node;
}
class ADGameMana;
class ButtonW;

// `bonusButton` is the map's, and has an engine::Group on its node.
ADGameMana& buildAds(engine::Node& scene, ButtonW& bonusButton);
