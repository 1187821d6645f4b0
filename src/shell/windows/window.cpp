/*
 * Opens windows and dresses them. Opening registers the back key's action, activates the root and
 * spawns a coroutine that pops the body, while the shadow is a separate sibling of the body with
 * its own fade. The frame's pictures are switched through their nodes.
 */
#include "shell/windows/window.h"

#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/windows/back_key.h"
#include "theme/pieces.h"

namespace {

namespace tween = engine::tween;

constexpr float kPopSeconds = 0.1f;
constexpr float kPopStartScale = 0.5f;

constexpr float kShadeSpread = 75;
constexpr float kShadeAlpha = 0.205f;
constexpr float kShadeFadeSeconds = 0.16f;

engine::Task<> pop(engine::Node& body, float seconds, engine::Ease ease, engine::Action done) {
    // At scale 0 the body is active but invisible during both waits; the jump to half size comes
    // just before the tween starts.
    body.setScale(0);
    co_await engine::wait::fixedStep();
    co_await engine::wait::endOfFrame();
    body.setScale(kPopStartScale);
    tween::scale(body, 1, seconds).ease(ease).onComplete(done);
}

} // namespace

void WindowExt::OpenBase(const engine::Action& escapeFunc) {
    // The qualified name bypasses virtual dispatch, so a subclass's override of the two-argument
    // form is not reached from here.
    WindowExt::OpenBase(escapeFunc, 1);
}

void WindowExt::OpenBase(const engine::Action& escapeFunc, float speedX) {
    AndroidEscapeFunc::AddEscapeFunc(node(), escapeFunc);
    node().setActive(true);
    WindowOpenAnimetionFunc::WindowOpenAnime(*windowRTF, speedX);
}

void WindowOpenAnimetionFunc::WindowOpenAnime(engine::Node& tf, float speedX, engine::Ease ease,
                                              const engine::Action& animeEndFunc) {
    engine::spawn(tf, pop(tf, speedX * kPopSeconds, ease, animeEndFunc));
}

void WindowSettingEditor::showFrame(bool shown) {
    for (engine::Image* image : {windowImage, windowInImage, windowInBlackImage}) {
        // Visibility rests on the node alone, so an image that was disabled by itself is enabled
        // again even when hiding.
        image->setEnabled(true);
        image->node().setActive(shown);
    }
}

AddWindowKageMana::AddWindowKageMana(engine::Node& windowRTF)
    : windowRTF_(windowRTF),
      windowKageImage_(theme::sliced(*windowRTF.parent(), theme::center(0, 0, 0, 0), "ui/shade")) {
    // First among its siblings, so that the body is drawn over it.
    windowKageImage_.node().setSiblingIndex(0);
    windowKageImage_.node().setPosition(windowRTF.position());
}

void AddWindowKageMana::ReInit() {
    ReInit(windowRTF_.sizeDelta().x, windowRTF_.sizeDelta().y);
}

void AddWindowKageMana::ReInit(float w, float h) {
    // A 600 by 800 body gets a 675 by 875 shadow, 37.5 units beyond each edge.
    windowKageImage_.node().setSizeDelta({w + kShadeSpread, h + kShadeSpread});
    // A fade still running would overwrite the alpha set next.
    tween::kill(windowKageImage_);
    windowKageImage_.color.a = 0;
    tween::fade(windowKageImage_, kShadeAlpha, kShadeFadeSeconds).ease(engine::Ease::InQuart);
}
