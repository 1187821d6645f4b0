// The screen on which upgrade stones (kyoukaseki) buy lasting upgrades, or are all taken back.
// It keeps no state of its own, and every purchase and reset is saved.
#pragma once

#include "shell/windows/window.h"

#include <vector>

namespace engine {
class ScrollView;
}
struct UpgradeOffer;

class PlayerKyoukaLayer : public WindowExt {
public:
    struct OfferButton {
        const UpgradeOffer* offer;
        GlyphTextCvsW* text;
        engine::Image* icon;
    };

    void Open();
    void BUTTON_Close();
    // Asks whether to buy the offer's next level, or says why that cannot be done.
    void ButtonON(const UpgradeOffer& offer);
    // Offers the reset for a ticket or for crystals.
    void BUTTON_KyoukasekiReset();

    GlyphTextCvsW* setumeiGTXW = nullptr; // the balance, and where stones come from
    engine::ScrollView* list = nullptr;
    std::vector<OfferButton> buttonA;

private:
    void TextUPD();
    void BuyWindow(const UpgradeOffer& offer);
    void buy(const UpgradeOffer& offer);
    // The reset paid with a ticket, and with crystals.
    void KyoukasekiReset1();
    void KyoukasekiReset2();
    void KyoukasekiReset();
};

// `layer` is the hero screen's canvas for windows.
PlayerKyoukaLayer& buildUpgradeScreen(engine::Node& layer);
