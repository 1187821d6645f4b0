// The offer of first books, which raise the level at which the next run starts. It stays open for more.
#pragma once

#include "shell/windows/window.h"
#include "town/purchase.h"

class LayerUI_CrystalOrKakinInfo1;

class Kakin_FirstBookWindow : public WindowExt {
public:
    static constexpr purchase::Price kPrice = purchase::crystals(5);

    void Open();
    // Buys one.
    void BUTTON_Clystal();

    LayerUI_CrystalOrKakinInfo1* _LayerUI_CrystalOrKakinInfo1 = nullptr; // the frame, which closes it
    GlyphTextCvsW* setumeiGTXW = nullptr;

private:
    // Writes the description, with the counts as they are now.
    void StrUPD();
};
