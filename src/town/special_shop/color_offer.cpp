/*
 * Lets the player pick one colour for each part and marks the choice by its rim. Both opening and
 * choosing end in ButtonSelect, which repaints all the rims from MyPartAnime::TempColorNum, so the
 * window keeps no choice of its own. The layout must have filled colorWakImageA before.
 */
#include "town/special_shop/color_offer.h"

#include "engine/ui/image.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/hero_part.h"
#include "town/special_shop/ring_offer.h"

namespace {

constexpr engine::Color kUnchosenRim{0.3f, 0.3f, 0, 1};

} // namespace

void Kakin_PlayerColorWindow::Open() {
    _LayerUI_CrystalOrKakinInfo1->SetContent(LayerUI_CrystalOrKakinInfo1::Content::Colors);
    ButtonSelect();
    OpenBase([this] { _LayerUI_CrystalOrKakinInfo1->BUTTON_Close(); });
}

void Kakin_PlayerColorWindow::ButtonFunc_Color(int part, int color) {
    MyPartAnime::SetColorNum(part, color);
    ButtonSelect();
    AudioMana_Sound::Sound_System_Click();
}

void Kakin_PlayerColorWindow::ButtonSelect() {
    for (int part = 0; part < kParts; ++part) {
        for (int color = 0; color < kColors; ++color) {
            const bool isChosen = color == MyPartAnime::TempColorNum[part];
            colorWakImageA[part][color]->color = isChosen ? engine::kWhite : kUnchosenRim;
        }
    }
}
