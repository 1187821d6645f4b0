/*
 * Hands out message boxes from a pool and passes toast and overlay requests on to their
 * components. The Start calls for boxes go through openBox, which takes a box that is not showing,
 * resets it and fills it, and then add their own buttons or tap mode. A closed box stays in the
 * pool and may be given to the next caller, so a returned reference is for adjusting the box while
 * it is open, not for keeping.
 */
#include "shell/windows/pop_windows.h"

#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/busy_overlay.h"
#include "shell/windows/toast.h"

#include <algorithm>

namespace {

void showButton(ButtonW& button, std::string_view caption) {
    button.node().setActive(true);
    button.buttonTextGTX->setText(caption);
}

bool isOpen(const CommonPopWindow* box) {
    return box->node().activeSelf();
}

} // namespace

void PopWindowMana::StartSimpleMesage(Text main) {
    inst->simpleMessagePop->Open(main);
}

CommonPopWindow& PopWindowMana::StartCommonTitleMesageTap(Text title, Text main, const Action& func1) {
    CommonPopWindow& box = openBox(title, main, func1);
    box.enterTapMode();
    return box;
}

CommonPopWindow& PopWindowMana::StartCommonTitleMesageButton1(Text title, Text main, Text button1,
                                                              const Action& func1) {
    CommonPopWindow& box = openBox(title, main, func1);
    // The caption goes on the centre button, while func1 sits in button1func; the centre button
    // falls back to that.
    showButton(*box.buttonC, button1);
    return box;
}

CommonPopWindow& PopWindowMana::StartCommonTitleMesageButton2(Text title, Text main, Text button1,
                                                              Text button2, const Action& func1,
                                                              const Action& func2) {
    CommonPopWindow& box = openBox(title, main, func1);
    showButton(*box.button1, button1);
    showButton(*box.button2, button2);
    box.button2func = func2;
    return box;
}

CommonPopWindow& PopWindowMana::StartCommonTitleMesageButton3(Text title, Text main, Text button1,
                                                              Text buttonC, Text button2, const Action& func1,
                                                              const Action& funcC, const Action& func2) {
    CommonPopWindow& box = StartCommonTitleMesageButton2(title, main, button1, button2, func1, func2);
    showButton(*box.buttonC, buttonC);
    box.buttonCfunc = funcC;
    // Three buttons 190 wide, centred at -210, 0 and 210, leave gaps of 20 and span 610 of the
    // usual 716.
    return box.OP_ChangeButton12Size(190, 80).OP_ChangeButtonCSize(190, 80).OP_ChangeButton12Pos(210);
}

bool PopWindowMana::IsCommonPopWindowOpen() {
    return std::ranges::any_of(inst->commonPopWindowPoolList_, isOpen);
}

void PopWindowMana::SousaHunouOpen(bool fastFeed) {
    inst->_SousaHunouLayer->Open(fastFeed);
}

void PopWindowMana::SousaHunouClose(bool fastFeed) {
    inst->_SousaHunouLayer->Close(fastFeed);
}

CommonPopWindow& PopWindowMana::GetPoolComPopWin() {
    const auto spare = std::ranges::find_if_not(commonPopWindowPoolList_, isOpen);
    if (spare != commonPopWindowPoolList_.end()) return **spare;
    // The pool grows by one when every box is showing, so it gets as large as the most boxes open
    // at once.
    return *commonPopWindowPoolList_.emplace_back(buildMessageBox());
}

CommonPopWindow& PopWindowMana::openBox(Text title, Text main, const Action& func1) {
    CommonPopWindow& box = inst->GetPoolComPopWin();
    // A box taken again must not open behind one that is still showing.
    box.node().moveToFront();
    // Must come before the next two lines, since it clears the texts and button 1's callback.
    box.InitOpen();
    box.setTexts(title, main);
    box.button1func = func1;
    return box;
}
