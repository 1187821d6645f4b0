/*
 * Puts one button through its states and compares its picture and its response to touches, then
 * checks the colour that a highlight restores. The states are applied in turn to the same button,
 * so each also has to undo what the one before it left.
 */
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/kit.h"
#include "support/ui_test.h"

using namespace ButtonFuncCommonMana;
using ButtonTest = UiTest;

TEST_F(ButtonTest, EachStateShowsItsPictureAndTakesOrRefusesTouches) {
    ButtonW& button = kit::button(canvas, "Buy", kit::center(0, 0, 200, 80), kit::Tone::Gold);
    kit::widenHitArea(button, 40);
    // The button's half height is 40, so a finger at 60 is off the picture and hits just the
    // widened area.
    const engine::Node& justOutside = kit::area(canvas, "Finger", kit::center(0, 60, 1, 1));
    int clicks = 0;
    button.onClick = [&clicks] { ++clicks; };

    struct Case {
        void (*set)(ButtonW&);
        const char* picture;
        int clicks;
    };
    // Two clicks mean that both the tap on the button and the one beside it arrived. The third
    // state looks refused but still takes touches.
    const Case cases[] = {
        {[](ButtonW& b) { NoTuchButton(b, QVRColor::c070707); }, "ui/button_grey", 0},
        {OnTuchButton, "ui/button_gold", 2},
        {[](ButtonW& b) { NoTuchButton_OnlyColor(b, QVRColor::c070707); }, "ui/button_grey", 2},
        {OnSelectButton, "ui/button_selected", 0},
        {OffSelectButton, "ui/button_gold", 2},
    };
    for (const Case& state : cases) {
        clicks = 0;
        state.set(button);
        tap(button.node());
        tap(justOutside);
        const auto& top = *button.content().get<engine::Image>();
        EXPECT_EQ(top.sprite, engine::sprite(state.picture)) << state.picture;
        EXPECT_EQ(top.color, engine::kWhite) << state.picture;
        EXPECT_EQ(clicks, state.clicks) << state.picture;
    }
}

TEST_F(ButtonTest, AHighlightGoesBackToTheColourOfItsFirstUse) {
    ButtonW& button = kit::button(canvas, "Button", kit::fill());
    auto& highlight = button.node().add<ButtonW_HighLight>();
    highlight.HighON(); // no button yet
    highlight.targetButtonW = button;
    // The colour is changed before the first highlight that has a button, so black is the one
    // remembered, and both ways of ending the highlight must leave it black.
    button.image->color = engine::kBlack;
    highlight.HighON();
    EXPECT_EQ(button.image->color, engine::Color::grey(0.5f));
    highlight.TuchNO();
    highlight.HighOFF();
    EXPECT_EQ(button.image->color, engine::kBlack);
}
