// What every modal window shares. A window stays in the scene and is switched on to open and off to close.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace engine {
class Image;
}
class ButtonW;
class GlyphTextCvsW;

// The base of a window's logic, on the window's root node.
class WindowExt : public engine::Component {
public:
    // The body. Only this pops open; the backdrop beside it stays as it is.
    engine::Node* windowRTF = nullptr;

    // Makes `escapeFunc` what the back key does, switches the window on and pops it open.
    virtual void OpenBase(const engine::Action& escapeFunc);
    // `speedX` multiplies the time that the pop takes.
    virtual void OpenBase(const engine::Action& escapeFunc, float speedX);

protected:
    WindowExt() = default;
};

namespace WindowOpenAnimetionFunc {

// Hides `tf` until the frame of the next fixed step is over, then grows it from half size in 0.1 s × speedX.
void WindowOpenAnime(engine::Node& tf, float speedX, engine::Ease ease = engine::Ease::OutQuad,
                     const engine::Action& animeEndFunc = nullptr);

} // namespace WindowOpenAnimetionFunc

// The parts of a window's frame, for those who hide or change them.
class WindowSettingEditor : public engine::Component {
public:
    // The width delta of a stretched area that fills a window up to its frame.
    static constexpr float windowInSizeW = -37.516f;

    // The gold edge, the ground, and the band behind the title. Hide one by switching its node off.
    engine::Image* windowImage = nullptr;
    engine::Image* windowInImage = nullptr;
    engine::Image* windowInBlackImage = nullptr;
    ButtonW* closeButtonW = nullptr;
    GlyphTextCvsW* titleText = nullptr;

    void showFrame(bool shown);
};

// The soft shadow behind a window's body. It stays where the body was when it was made.
class AddWindowKageMana {
public:
    explicit AddWindowKageMana(engine::Node& windowRTF);

    // Fits the shadow to the body, or to a body of that size, and fades it in afresh.
    void ReInit();
    void ReInit(float w, float h);

private:
    engine::Node& windowRTF_;
    engine::Image& windowKageImage_;
};
