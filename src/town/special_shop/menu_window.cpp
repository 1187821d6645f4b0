/*
 * Leads from the special shop's menu to its offers. A choice first opens the offer and then goes
 * through BUTTON_Close, which clicks and hides the menu. The pointers to the offers must be set
 * before a choice is made.
 */
#include "town/special_shop/menu_window.h"

#include "shell/audio/sound_effects.h"
#include "town/special_shop/book_offer.h"
#include "town/special_shop/color_offer.h"
#include "town/special_shop/ring_offer.h"

void KakinManaWindow::Open() {
    OpenBase([this] { BUTTON_Close(); });
}

void KakinManaWindow::BUTTON_One_AoiSlotRing() {
    _LayerUI_CrystalOrKakinInfo1->Open_SlotRingEX(nullptr);
    BUTTON_Close();
}

void KakinManaWindow::BUTTON_One_FirstBook() {
    _Kakin_FirstBook->Open();
    BUTTON_Close();
}

void KakinManaWindow::BUTTON_One_PlayerColor() {
    _Kakin_PlayerColorWindow->Open();
    BUTTON_Close();
}

void KakinManaWindow::BUTTON_Close() {
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}
