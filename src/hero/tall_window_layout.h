// The frame that the status and the owned-item list share, so that one takes the other's place exactly.
#pragma once

#include "shell/camera/screen_fitting.h"
#include "shell/widgets/kit.h"

// 856 wide, and as tall as the screen allows: a longer phone shows more of a list.
inline kit::Window tallWindow(engine::Node& layer, std::string_view name, const kit::Words& title) {
    const kit::Window frame = kit::window(layer, name, {}, title, {.darkness = 0.75f});
    frame.body.parent()->add<SafeAreaUIAdjust>(true);
    kit::Box{kit::anchor::kBottom, kit::anchor::kTop, {-428, 26}, {428, -18}}.applyTo(frame.body);
    return frame;
}
