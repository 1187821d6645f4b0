// What the item window and the compare window share: one button that confirms, or says why it cannot.
#pragma once

#include "shell/windows/window.h"

class ItemInfoInWindow;
class ItemOne;

// Every opening replaces the actions of the one before. The window is hidden before its confirm or close
// action runs, so an action may open it again.
class ItemConfirmWindow : public WindowExt {
public:
    GlyphTextCvsW* titleText = nullptr;
    ButtonW* button1 = nullptr;

    // Confirms; a refused button runs its refusal instead, and the window stays.
    void BUTTON_OK();
    // The cross and the back key.
    void BUTTON_Close();
    void Close();

protected:
    // Forgets the actions, and shows the button as a plain "OK" or hides it.
    void resetButton(bool shown);
    // Greys the button and drops `okFunc`. With no `refusal` to run, it takes no touches at all.
    void refuse(const engine::Action& refusal);
    void popOpen(float speedX);

    engine::Action okFunc;
    engine::Action closeFunc;

private:
    engine::Action disabledFunc;
};
