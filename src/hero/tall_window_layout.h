// The frame that the status and the windows in front of it share, so that one takes the other's place exactly
// and no second frame shows beside the front one's edge.
#pragma once

#include "hero/tall_window.h"
#include "shell/camera/screen_fitting.h"
#include "shell/widgets/kit.h"

// As wide and as tall as the screen allows, less a rim: a longer phone shows more of a list, and a wider
// one shows nothing of the screen behind beside it. Without a title it has no header either.
inline kit::Window tallWindow(engine::Node& layer, std::string_view name, const kit::Words& title,
                              float darkness = 0.75f) {
    const kit::Window frame =
        kit::window(layer, name, {}, title, {.header = static_cast<bool>(title), .darkness = darkness});
    frame.body.parent()->add<SafeAreaUIAdjust>(true);
    fitTallWindow(frame.body);
    return frame;
}
