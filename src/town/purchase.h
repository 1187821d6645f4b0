// The one way in which coins and crystals are spent in a town.
// A purchase either is refused with a toast and changes nothing, or is paid, delivered, shown and saved.
#pragma once

#include "engine/core/callback.h"

#include <string>

class CommonPopWindow;

namespace purchase {

enum class Currency { Coins, Crystals };
// What is heard with the toast when the wallet is short.
enum class Refusal { Click, Buzz, Silent };

struct Price {
    Currency currency = Currency::Coins;
    double amount = 0;

    bool isAffordable() const;
    // The currency's icon and the amount, for a button.
    std::string tag() const;
    // As "Cost : 500", in red when the wallet is short.
    std::string costLine() const;
};

constexpr Price coins(double amount) {
    return {Currency::Coins, amount};
}
constexpr Price crystals(double amount) {
    return {Currency::Crystals, amount};
}

// Says why not, in the toast with that key.
void refuse(std::string_view reasonKey, Refusal sound = Refusal::Buzz);
void refuseAsTooDear(Price price, Refusal sound);

// What a purchase does besides paying and delivering. Most chime and save; a few stay quiet, or leave the
// writing to the next save.
struct Extras {
    bool chime = true;
    bool save = true;
};

// Spends the price, runs `deliver`, refreshes the map's header and requests a save. False if it was refused.
bool make(Price price, Refusal sound, const engine::Action& deliver, Extras extras = {});
// The same, as the action of a button that keeps `box` open. The box stays after a refusal, closes on a
// purchase, and sells nothing while it is popping open.
engine::Action fromBox(CommonPopWindow& box, Price price, Refusal sound, const engine::Action& deliver);

// As "Requires : Blacksmith LV4", in red when it is not met.
std::string conditionLine(const std::string& condition, bool isMet);

} // namespace purchase
