// The options that a caller chains onto a message box.
#include "engine/ui/image.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/message_box.h"

using namespace TransformExtension;

namespace {

constexpr float kTitleX = 76;
constexpr float kTitleXBesideIcon = 130;

} // namespace

CommonPopWindow& CommonPopWindow::OP_SetWH(float w, float h) {
    SetWH(w, h);
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_SetH(float h) {
    // The width goes back to 716, even after OP_SetWH chose another: OP_SetWH(640,
    // 440).OP_SetH(300) gives 716 × 300.
    return OP_SetWH(kWidth, h);
}

CommonPopWindow& CommonPopWindow::OP_SetIco(const engine::Sprite* sp, engine::Color c) {
    icoImage->setEnabled(sp != nullptr);
    // The layout reads this x back and gives the title the width that remains to its right.
    SetAnchoredPositionX(titleText->node(), sp ? kTitleXBesideIcon : kTitleX);
    if (sp) {
        icoImage->sprite = sp;
        icoImage->color = c;
    }
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_CloseON(const engine::Action& func, bool isOtherButtonHide) {
    closefunc = func;
    close->node().setActive(true);
    // Hiding the buttons leaves their callbacks set. The back key goes to the cross in any case
    // while that shows.
    if (isOtherButtonHide) {
        for (ButtonW* button : buttons())
            button->node().setActive(false);
    }
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_Button1FuncChangeAndNoFuncClose(const engine::Action& func) {
    button1func = func;
    // In a one-button box this acts on the centre button, which shares both the callback and the
    // flag.
    func1AutoClose_ = false;
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_Button2FuncChangeAndNoFuncClose(const engine::Action& func) {
    button2func = func;
    // The back key presses button 2 when no cross shows, so it too then leaves the box open.
    func2AutoClose_ = false;
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_ChangeButton12Pos(float x) {
    // The centres end up 2x apart; the centre button does not move.
    SetAnchoredPositionX(button1->node(), -x);
    SetAnchoredPositionX(button2->node(), x);
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_ChangeButtonCSize(float w, float h) {
    // A height above the usual 80 also raises the bottom of the text's area while the button
    // shows.
    buttonC->node().setSizeDelta({w, h});
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_ChangeButton1Size(float w, float h) {
    button1->node().setSizeDelta({w, h});
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_ChangeButton2Size(float w, float h) {
    button2->node().setSizeDelta({w, h});
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_ChangeButton12Size(float w, float h) {
    return OP_ChangeButton1Size(w, h).OP_ChangeButton2Size(w, h);
}

CommonPopWindow& CommonPopWindow::OP_ButtonWrapping(bool b) {
    for (ButtonW* button : buttons())
        button->buttonTextGTX->style.wrap = b;
    return *this;
}

CommonPopWindow& CommonPopWindow::OP_CharAnimeTimes(int t) {
    // At 0 nothing is typed until a press completes the text.
    textOneAnimeTimes_ = t;
    return *this;
}
