// What the upgrade-stone screen sells, in the order in which it shows it, and the words for each offer.
#pragma once

#include "save/player_state.h"

#include <span>
#include <string>

namespace engine {
struct Sprite;
}

struct UpgradeOffer {
    enum class Group { General, Boxes, Skills };

    DataVI38W::ItemEXPType type;
    Group group = Group::General;
    const char* picture = nullptr; // of a general upgrade, if it has one
    int rarity = 0;                // of a box upgrade
    int skillID = 0;               // of a skill upgrade

    static std::span<const UpgradeOffer> all();

    // Null for the one offer that has none.
    const engine::Sprite* icon() const;
    // Its value now and after a purchase, and the best level that the purchase requires.
    std::string buttonText() const;
    // What the box that confirms a purchase says.
    std::string confirmationText() const;
};
