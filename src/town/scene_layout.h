// The piece that makes a town's window a place: a picture of it across the top.
#pragma once

#include "shell/widgets/kit.h"

namespace town_look {

// The windows are this wide, so that their content is as wide as a scene.
inline constexpr float kWindowWidth = 780;
inline constexpr float kSceneHeight = 240;

// Puts the picture in the next row of the window's content.
inline kit::Node& scene(const kit::Window& frame, kit::Stack& rows, std::string_view picture) {
    return kit::icon(frame.content, rows.next(kSceneHeight), picture).node();
}

} // namespace town_look
