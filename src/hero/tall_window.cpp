#include "hero/tall_window.h"

#include "shell/camera/screen_fitting.h"

#include <algorithm>

namespace {

constexpr float kSide = 22;
constexpr float kTop = 18;
constexpr float kBottom = 26;

} // namespace

void fitTallWindow(engine::Node& body, float contentHeight) {
    // The room is that of the screen less its insets, which may have changed while the window was closed.
    if (auto* insets = body.parent()->get<SafeAreaUIAdjust>()) insets->onFrame();
    const float room = body.parent()->size().y - kTop - kBottom;
    const float spare = std::max(room - contentHeight - kTallWindowChrome, 0.0f) / 2;
    body.stretch(kSide, kTop + spare, kSide, kBottom + spare);
}
