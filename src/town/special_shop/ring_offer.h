// The offer of the blue ring, an extra skill slot for one run or for good.
// It owns the frame that the special shop's three offers share, on whose root all three sit.
#pragma once

#include "shell/windows/window.h"
#include "town/purchase.h"

class LayerUI_CrystalOrKakinInfo1 : public WindowExt {
public:
    enum class Content { Ring, Colors, FirstBook };

    static constexpr purchase::Price kPriceForOneRun = purchase::crystals(1);
    static constexpr purchase::Price kPriceForGood = purchase::crystals(500);

    // Shows that offer alone, in a frame of its size.
    void SetContent(Content t);
    // `bought` runs after a purchase, before the ring is shown.
    void Open_SlotRingEX(const engine::Action& bought);
    // Buy it for one run, and for good.
    void BUTTON_Buy1();
    void BUTTON_Buy2();
    // Closes whichever offer is showing.
    void BUTTON_Close();
    void Close();

    engine::Node* ContentObj_RingEX = nullptr;
    engine::Node* ContentObj_ColorChange = nullptr;
    engine::Node* ContentObj_FirstBook = nullptr;

private:
    void buy(int kind, purchase::Price price, std::string_view eventName);

    engine::Action buyFunc;
};
