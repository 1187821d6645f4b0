/*
 * A button's state is kept in its face colour, which the skin recognises, so the functions here
 * write that colour along with the touch flag and the caption. They remember nothing, and a later
 * call simply overwrites an earlier one. ButtonW_HighLight does remember: it writes to the same
 * face colour, starting from a copy taken at its first use.
 */
#include "shell/widgets/button_look.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/util/colors.h"
#include "shell/widgets/text_label.h"
#include "theme/palette.h"

static_assert(QVRColor::cFFE2AEFF == theme::kTouchableFace && QVRColor::cFFE090FF == theme::kSelectedFace,
              "a button's skin recognises its states by these colours");

namespace ButtonFuncCommonMana {
namespace {

constexpr float kDimmedCaption = 0.7f;

} // namespace

void OnTuchButton(ButtonW& b) {
    b.onTuch();
    b.image->color = QVRColor::cFFE2AEFF;
    // Only the alpha is restored. A caption coloured by OnSelectButton keeps that colour until
    // OffSelectButton.
    if (b.buttonTextGTX) b.buttonTextGTX->color.a = 1;
}

void NoTuchButton(ButtonW& b, engine::Color c) {
    b.offTuch();
    NoTuchButton_OnlyColor(b, c);
}

void NoTuchButton_OnlyColor(ButtonW& b, engine::Color c) {
    b.image->color = c;
    if (b.buttonTextGTX) b.buttonTextGTX->color.a = kDimmedCaption;
}

void OnSelectButton(ButtonW& b) {
    b.offTuch();
    b.image->color = QVRColor::cFFE090FF;
    if (b.buttonTextGTX) b.buttonTextGTX->color = QVRColor::c9EECFFFF;
}

void OffSelectButton(ButtonW& b) {
    OnTuchButton(b);
    // This comes after OnTuchButton because it replaces the caption's whole colour, alpha
    // included.
    if (b.buttonTextGTX) b.buttonTextGTX->color = QVRColor::c111;
}

void OnTuchButton(engine::Image& b) {
    b.touchable = true;
    b.color = QVRColor::cFFE2AEFF;
}

void NoTuchButton(engine::Image& b) {
    b.touchable = false;
    b.color = QVRColor::c111;
}

const engine::Sprite* Button1s2Regular() {
    return engine::sprite("ui/cell_warm");
}

const engine::Sprite* Button1s2Disabled() {
    return engine::sprite("ui/cell_disabled");
}

} // namespace ButtonFuncCommonMana

void ButtonW_HighLight::Init() {
    // The colour is taken once, so set the button's state before the first use: HighOFF brings
    // back this colour, whatever was set in between.
    if (!c_ && targetButtonW) c_ = targetButtonW->image->color;
}

engine::Color* ButtonW_HighLight::faceColor() {
    Init();
    return targetButtonW ? &targetButtonW->image->color : nullptr;
}

void ButtonW_HighLight::HighON() {
    // The blend starts from the remembered colour and not the current one, so repeated calls do
    // not lighten it further: a channel of 0.6 gives 0.8 each time.
    if (auto* face = faceColor()) *face = engine::lerp(*c_, engine::kWhite, 0.5f).withAlpha(1);
}

void ButtonW_HighLight::HighOFF() {
    if (auto* face = faceColor()) *face = *c_;
}

void ButtonW_HighLight::TuchNO() {
    if (auto* face = faceColor()) *face = engine::Color::grey(0.77f);
}

void ButtonFuncCommon::BUTTON_ObjSetActive() {
    targetObj->setActive(!targetObj->activeSelf());
}

void UIClickCheck::onPointerClick() {
    // The count is fixed before the loop, so a listener added during a click is first called at
    // the next one.
    for (std::size_t i = 0, count = clickHandler_.size(); i < count; ++i)
        clickHandler_[i](node());
}
