/*
 * Takes payment in coins or crystals and hands over what was bought. make() is the centre: it
 * checks the wallet, then either refuses with a toast or spends, delivers and refreshes the
 * header. fromBox() wraps it for a button in a popup, while Price and conditionLine() write the
 * texts that tell the player beforehand what is lacking.
 */
#include "town/purchase.h"

#include "data/localize.h"
#include "engine/core/strings.h"
#include "map/map_facade.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/windows/pop_windows.h"

namespace purchase {
namespace {

// Does not look at the wallet itself; make() has done so before.
void spend(Price price, bool chime) {
    if (price.currency == Currency::Coins) {
        if (chime) AudioMana_Sound::Sound_System_UseCoin();
        DataVI38W::UseCoin(price.amount);
    } else {
        if (chime) AudioMana_Sound::Sound_System_UseCrystal();
        DataVI38W::UseCrystal(price.amount);
    }
}

const std::string& iconOf(Currency currency, int fontNum) {
    return currency == Currency::Coins ? L::IcoCoin(fontNum) : L::IcoCrystal(fontNum);
}

std::string redUnless(bool isFine, const std::string& text) {
    return isFine ? text : QVRColor::NoNum(text);
}

} // namespace

bool Price::isAffordable() const {
    return currency == Currency::Coins ? DataVI38W::IsCoin(amount) : DataVI38W::IsCrystal(amount);
}

std::string Price::tag() const {
    return iconOf(currency, 0) + engine::toText(amount);
}

// The colour is settled at the moment of the call, so a text already on screen does not follow the
// wallet.
std::string Price::costLine() const {
    return L::Main("コスト") + " : " + iconOf(currency, 1) +
           redUnless(isAffordable(), engine::toText(amount));
}

std::string conditionLine(const std::string& condition, bool isMet) {
    return L::Main("条件") + " : " + redUnless(isMet, condition);
}

void refuse(std::string_view reasonKey, Refusal sound) {
    PopWindowMediator::StartSimpleMesage(L::Main(reasonKey));
    if (sound == Refusal::Click) AudioMana_Sound::Sound_System_Click();
    if (sound == Refusal::Buzz) AudioMana_Sound::Sound_System_NO();
}

void refuseAsTooDear(Price price, Refusal sound) {
    refuse(price.currency == Currency::Coins ? "コインが足りません" : "クリスタルが足りません", sound);
}

bool make(Price price, Refusal sound, const engine::Action& deliver, Extras extras) {
    if (!price.isAffordable()) {
        refuseAsTooDear(price, sound);
        return false;
    }
    spend(price, extras.chime);
    deliver();
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    // Comes after the delivery, so that the payment and the goods go into the same save.
    if (extras.save) DataVIroSaveMana::DataSave38();
    return true;
}

engine::Action fromBox(CommonPopWindow& box, Price price, Refusal sound, const engine::Action& deliver) {
    return [&box, price, sound, deliver] {
        // With too little money the box is not asked to close, and make() just refuses. Otherwise
        // nothing is bought unless the box answers true.
        if (!price.isAffordable() || box.AfterCloseAndCloseCheck()) make(price, sound, deliver);
    };
}

} // namespace purchase
