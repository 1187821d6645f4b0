// The screen on which accessories are fitted to weapons (buki): one button for each kind that has slots.
// PopWindowMediator::GetBukiKyoukaLayerClass gives it.
#pragma once

#include "shell/windows/window.h"

#include <vector>

namespace engine {
class ScrollView;
}
class ItemOne;

// One kind of weapon, with the accessories that it holds.
class BukiKyoukaLayer_ButtonOne : public engine::Component {
public:
    void SetText() const;

    const ItemOne* item = nullptr; // the kind's best copy
    engine::Image* icoImage = nullptr;
    GlyphTextCvsW* titleGTXW = nullptr;
    engine::Node* slots = nullptr; // the icons run leftwards from its right edge
};

class BukiKyoukaLayer : public WindowExt {
public:
    void Open();
    void BUTTON_Close();
    // Refills the buttons, after an accessory was set.
    void TextUPD() const;
    // Shows the slots of that weapon.
    static void ButtonON(const ItemOne& item);

    engine::ScrollView* list = nullptr;
    // Builds the button at that place of the list, and makes the list long enough for it.
    engine::Callback<BukiKyoukaLayer_ButtonOne*(int index)> buildButton;

private:
    void Init1();
    void Delete();

    std::vector<BukiKyoukaLayer_ButtonOne*> buttonA;
};

BukiKyoukaLayer& buildAccessoryScreen(engine::Node& layer);
