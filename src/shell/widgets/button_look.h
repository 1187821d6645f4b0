// The states of a button, set in one place, and two small behaviours that a button can be given.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer.h"
#include "shell/widgets/button.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace ButtonFuncCommonMana {

// Touchable: the ordinary look.
void OnTuchButton(ButtonW& b);
// Untouchable, with a dimmed caption and a face of colour `c`; a grey gives the disabled picture.
void NoTuchButton(ButtonW& b, engine::Color c);
// The same look on a button that still takes touches, so that it can say why it refuses.
void NoTuchButton_OnlyColor(ButtonW& b, engine::Color c);
// The chosen tab, which cannot be pressed again, and the others.
void OnSelectButton(ButtonW& b);
void OffSelectButton(ButtonW& b);

// For the face of a list's cell: a warm tint while it is touchable, and none otherwise.
void OnTuchButton(engine::Image& b);
void NoTuchButton(engine::Image& b);
// The faces that go with those two.
const engine::Sprite* Button1s2Regular();
const engine::Sprite* Button1s2Disabled();

} // namespace ButtonFuncCommonMana

// Lightens a button's face, and gives it back the colour that it had at the first use.
class ButtonW_HighLight : public engine::Component {
public:
    engine::Handle<ButtonW> targetButtonW;

    void Init();
    void High(bool on) { on ? HighON() : HighOFF(); }
    void HighON();
    void HighOFF();
    void TuchOK() { HighOFF(); }
    void TuchNO();

private:
    // Null when there is no button.
    engine::Color* faceColor();

    std::optional<engine::Color> c_;
};

// A button's action that switches an object on and off in turn.
class ButtonFuncCommon : public engine::Component {
public:
    engine::Node* targetObj = nullptr;

    void BUTTON_ObjSetActive();
};

// Tells its listeners that its node was clicked.
class UIClickCheck : public engine::Component, public engine::PointerListener {
public:
    using Handler = engine::Callback<void(engine::Node&)>;

    void AddClickHandler(const Handler& handler) { clickHandler_.push_back(handler); }
    void onPointerClick() override;

private:
    std::vector<Handler> clickHandler_;
};
