// The offers that a shop makes once a run, to lead the player to the next sword, cloak or skill ring.
// Asking about a town settles, in the save, every offer whose turn it is.
#pragma once

#include <optional>
#include <vector>

class MapInfoOne_OPD;

// Below this base level a town counts as the run's first.
inline constexpr int kFirstTownLevels = 6;

struct ShopOffers {
    struct Item {
        int id;
        double priceFactor;
        bool recommended;
    };

    static ShopOffers of(const MapInfoOne_OPD& town);

    // The cheap blue stones are kept off the shelf, so that the player saves up for the first power stone.
    bool hidesBlueStones = false;
    std::optional<double> ringPrice;
    std::vector<Item> items;
};
