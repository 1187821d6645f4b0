/*
 * Carries one reusable message box from opening to closing. InitOpen puts back the defaults and
 * starts the pop, so the caller's texts, callbacks and options must come after it. Answers from a
 * button, a tap or the back key all go through press, which checks the pop, then the typing, and
 * then runs the callback. Each frame advances the typing and, in tap mode, the dots.
 */
#include "shell/windows/message_box.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/timers.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"

namespace {

constexpr float kHeight = 500;
constexpr float kTextSize = 31;
// The text's height delta: what it leaves below itself for the buttons, or for the dots.
constexpr float kRoomForButtons = -100;
constexpr float kRoomForDots = -50;
constexpr int kTypingSpeed = 2;
constexpr float kTextDelay = 0.1f; // until the pop is over
constexpr float kDotsStep = 0.22f;
// The fourth phase keeps the three dots.
constexpr std::array<std::string_view, 4> kTapDots = {".", "..", "...", ""};

} // namespace

void CommonPopWindow::InitOpen() {
    OP_SetIco(nullptr);
    button1func = button2func = closefunc = nullptr;
    resetButtons();
    tapMode_ = false;
    tapText->setText("");
    setTexts("", "");
    SetWH(kWidth, kHeight);
    _WindowSettingEditor->showFrame(true);

    titleText->style.align = engine::Align::Left;
    mainText->style.fontSize = kTextSize;
    mainText->style.align = engine::Align::Left;
    mainText->style.verticalAlign = engine::VerticalAlign::Top;
    TransformExtension::SetH(mainText->node(), kRoomForButtons);
    textOneAnimeTimes_ = kTypingSpeed;

    AnimeEndShowObj1();
    OpenBase([this] { EscapeButton(); });
    VyoUpdate::DelayFunc(*this, kTextDelay, [this] { AnimeEndShowObj2(); });
}

void CommonPopWindow::resetButtons() {
    for (ButtonW* button : buttons()) {
        button->node().setActive(false);
        ButtonFuncCommonMana::OnTuchButton(*button);
    }
    close->node().setActive(false);
    OP_ButtonWrapping(true).OP_ChangeButton12Pos(140).OP_ChangeButton12Size(220, 80).OP_ChangeButtonCSize(300,
                                                                                                          80);
    // The first flag also governs the centre button, even when that has a callback of its own.
    func1AutoClose_ = func2AutoClose_ = true;
}

void CommonPopWindow::setTexts(std::string_view title, std::string_view main) {
    titleText->setText(title);
    typewriter_.start(main);
    mainText->setText("");
}

void CommonPopWindow::enterTapMode() {
    tapMode_ = true;
    TransformExtension::SetH(mainText->node(), kRoomForDots);
}

void CommonPopWindow::SetWH(float w, float h) {
    windowRTF->setSizeDelta({w, h});
    if (!_AddWindowKageMana) _AddWindowKageMana.emplace(*windowRTF);
    _AddWindowKageMana->ReInit(w, h);
}

bool CommonPopWindow::AllTextOK() {
    if (typewriter_.isComplete()) return true;
    // Completing still returns false, so that the press which cut the typing short is not also
    // taken as an answer.
    typewriter_.finish();
    mainText->setText(typewriter_.shown());
    return false;
}

bool CommonPopWindow::AfterCloseAndCloseCheck() {
    // During the pop nothing changes, so a caller that must close the box has to ask again.
    if (engine::tween::isRunning(*windowRTF)) return false;
    switchOff();
    return true;
}

void CommonPopWindow::BUTTON_button1() {
    press(button1func, func1AutoClose_, tapMode_);
}

void CommonPopWindow::BUTTON_buttonC() {
    // A one-button box shows just the centre button and keeps its callback in button1func, which
    // this fallback finds.
    press(buttonCfunc ? buttonCfunc : button1func, func1AutoClose_, tapMode_);
}

void CommonPopWindow::BUTTON_button2() {
    press(button2func, func2AutoClose_, false);
}

void CommonPopWindow::BUTTON_close() {
    press(closefunc, true, false);
}

void CommonPopWindow::EscapeButton() {
    if (close->node().activeSelf()) {
        BUTTON_close();
    } else if (button2->node().activeSelf()) {
        BUTTON_button2();
    } else {
        // Also serves a box that shows the centre button alone, and one in tap mode.
        BUTTON_button1();
    }
}

void CommonPopWindow::onPointerClick() {
    if (tapMode_) BUTTON_button1();
}

// `func` is a copy, since switching the box off clears the actions that it may be one of.
void CommonPopWindow::press(engine::Action func, // NOLINT(performance-unnecessary-value-param)
                            bool closes, bool softClick) {
    if (engine::tween::isRunning(*windowRTF)) {
        rearmBackKey();
    } else if (!AllTextOK()) {
        rearmBackKey();
        AudioMana_Sound::Sound_System_Click(true);
    } else {
        // Before the callback, so that a window which it opens gets the back key first.
        closes ? switchOff() : rearmBackKey();
        // The box counts as spare once it is switched off, so a callback that opens a box may be
        // given this very one. After the call, nothing but parameters may be read here.
        func();
        AudioMana_Sound::Sound_System_Click(closes && softClick);
    }
}

// The back key removes a window's entries before it runs the action, and this box is staying open.
void CommonPopWindow::rearmBackKey() {
    // After a touch the earlier entry can still be there. The next key press that reaches this box
    // removes both.
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { EscapeButton(); });
}

void CommonPopWindow::switchOff() {
    // Being inactive is what makes the box spare for the pool, and what makes the back key pass
    // over any entry it still has.
    node().setActive(false);
    button1func = buttonCfunc = button2func = closefunc = nullptr;
}

void CommonPopWindow::stepTapDots(float seconds) {
    tapTextTime_ += seconds;
    if (tapTextTime_ > kDotsStep) {
        // Starting again from zero, and not carrying the rest over, moves the dots one phase at
        // most in a long frame.
        tapTextTime_ = 0;
        tapTextTimeMode_ = (tapTextTimeMode_ + 1) % static_cast<int>(kTapDots.size());
    }
    const std::string_view dots = kTapDots[static_cast<std::size_t>(tapTextTimeMode_)];
    // The empty phase writes nothing, so three dots stand for two steps, about 0.44 seconds.
    if (!dots.empty() && tapText->text() != dots) tapText->setText(dots);
}

void CommonPopWindow::showTexts(bool shown) {
    // The typing runs on while the labels are disabled, so some of the text may already be there
    // when they appear.
    titleText->setEnabled(shown);
    mainText->setEnabled(shown);
}

void CommonPopWindow::onFrame() {
    if (tapMode_) stepTapDots(engine::deltaTime());
    // Each pass adds the whole frame time: at speed 2, a frame of 0.02 seconds types 0.04 seconds'
    // worth.
    for (int i = 0; i < textOneAnimeTimes_; ++i) {
        if (typewriter_.advance(engine::deltaTime())) mainText->setText(typewriter_.shown());
    }
}
