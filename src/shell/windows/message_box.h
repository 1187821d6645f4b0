// The message box: a title, a text that types itself out, and up to three buttons and a close cross.
//
// PopWindowMediator opens one; the OP_ options then adjust it, and chain. A press does nothing while the box
// pops open, and only completes the text while that is still typing. Closing forgets every callback.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer.h"
#include "shell/windows/typewriter.h"
#include "shell/windows/window.h"

#include <array>
#include <optional>

namespace engine {
struct Sprite;
}

class CommonPopWindow : public WindowExt, public engine::PointerListener {
public:
    static constexpr float kWidth = 716;
    static constexpr float kButtonsY = 86; // of the buttons' centres, from the bottom

    WindowSettingEditor* _WindowSettingEditor = nullptr;
    GlyphTextCvsW* titleText = nullptr;
    GlyphTextCvsW* mainText = nullptr;
    GlyphTextCvsW* tapText = nullptr; // the dots that invite a tap
    engine::Image* icoImage = nullptr;
    // Left, centre and right; children of the body, like the cross.
    ButtonW* button1 = nullptr;
    ButtonW* buttonC = nullptr;
    ButtonW* button2 = nullptr;
    ButtonW* close = nullptr;

    // The centre button stands in for button 1 unless it has a callback of its own.
    engine::Action button1func;
    engine::Action buttonCfunc;
    engine::Action button2func;
    engine::Action closefunc;

    // Resets everything to an empty box of 716 × 500 with no buttons, and opens it.
    void InitOpen();
    void setTexts(std::string_view title, std::string_view main);
    bool hasMainText() const { return !typewriter_.isEmpty(); }
    bool isTyping() const { return !typewriter_.isComplete(); }
    // From now on a tap anywhere is a press of button 1.
    void enterTapMode();
    void SetWH(float w, float h);
    // Completes the text. True if it was complete already.
    bool AllTextOK();
    // Closes the box with no callback, unless it is still popping open. True if it did.
    bool AfterCloseAndCloseCheck();

    CommonPopWindow& OP_SetWH(float w, float h);
    CommonPopWindow& OP_SetH(float h);
    // The icon left of the title; null hides it.
    CommonPopWindow& OP_SetIco(const engine::Sprite* sp, engine::Color c = engine::kWhite);
    // Shows the close cross.
    CommonPopWindow& OP_CloseON(const engine::Action& func = nullptr, bool isOtherButtonHide = false);
    // The button runs `func` and leaves the box open.
    CommonPopWindow& OP_Button1FuncChangeAndNoFuncClose(const engine::Action& func);
    CommonPopWindow& OP_Button2FuncChangeAndNoFuncClose(const engine::Action& func);
    // Puts buttons 1 and 2 that far to each side of the centre.
    CommonPopWindow& OP_ChangeButton12Pos(float x);
    CommonPopWindow& OP_ChangeButtonCSize(float w, float h);
    CommonPopWindow& OP_ChangeButton1Size(float w, float h);
    CommonPopWindow& OP_ChangeButton2Size(float w, float h);
    CommonPopWindow& OP_ChangeButton12Size(float w, float h);
    CommonPopWindow& OP_ButtonWrapping(bool b);
    // How many times faster than real time the text is typed.
    CommonPopWindow& OP_CharAnimeTimes(int t);
    bool OP_AllTextOK() { return AllTextOK(); }

    void BUTTON_button1();
    void BUTTON_buttonC();
    void BUTTON_button2();
    void BUTTON_close();
    // The back key: the cross if it shows, else button 2 if it shows, else button 1.
    void EscapeButton();

    // Hides the title and the text while the box pops open, and shows them.
    void AnimeEndShowObj1() { showTexts(false); }
    void AnimeEndShowObj2() { showTexts(true); }

    void onFrame() override;
    void onPointerClick() override;

private:
    std::array<ButtonW*, 3> buttons() const { return {button1, buttonC, button2}; }
    void resetButtons();
    void press(engine::Action func, bool closes, bool softClick);
    void rearmBackKey();
    void switchOff();
    void showTexts(bool shown);
    void stepTapDots(float seconds);

    std::optional<AddWindowKageMana> _AddWindowKageMana;
    Typewriter typewriter_;
    int textOneAnimeTimes_ = 0;
    bool func1AutoClose_ = true;
    bool func2AutoClose_ = true;
    bool tapMode_ = false;
    // The dots that invite a tap: one, two, three, three again, then one.
    float tapTextTime_ = 0;
    int tapTextTimeMode_ = 0;
};
