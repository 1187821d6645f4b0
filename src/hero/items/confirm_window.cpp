/*
 * Keeps one button and its actions in step while openings reuse the same window. An opening starts
 * from resetButton, which clears all three actions, then sets its own and may call refuse, and
 * ends in popOpen. Presses come back through BUTTON_OK and BUTTON_Close.
 */
#include "hero/items/confirm_window.h"

#include "data/localize.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"

void ItemConfirmWindow::resetButton(bool shown) {
    okFunc = closeFunc = disabledFunc = nullptr;
    button1->node().setActive(shown);
    button1->buttonTextGTX->setText(L::Button("決定"));
    ButtonFuncCommonMana::OnTuchButton(*button1);
}

void ItemConfirmWindow::refuse(const engine::Action& refusal) {
    okFunc = nullptr;
    disabledFunc = refusal;
    if (refusal) {
        ButtonFuncCommonMana::NoTuchButton_OnlyColor(*button1, QVRColor::c070707);
    } else {
        ButtonFuncCommonMana::NoTuchButton(*button1, QVRColor::c070707);
    }
}

void ItemConfirmWindow::popOpen(float speedX) {
    OpenBase([this] { BUTTON_Close(); }, speedX);
}

void ItemConfirmWindow::BUTTON_OK() {
    if (disabledFunc) return disabledFunc();
    node().setActive(false);
    okFunc();
}

void ItemConfirmWindow::BUTTON_Close() {
    // The click sound belongs to the player's press, so code that calls Close directly closes
    // without it.
    AudioMana_Sound::Sound_System_Click();
    Close();
}

void ItemConfirmWindow::Close() {
    node().setActive(false);
    closeFunc();
}
