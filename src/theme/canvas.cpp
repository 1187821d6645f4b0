/*
 * Sizes a canvas to the phone's shape: the view is always 800 world units high, and its width
 * follows the screen.
 */
#include "theme/canvas.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "theme/layers.h"

#include <algorithm>

namespace theme {

engine::Node& canvas(engine::Node& parent, std::string_view name, int order) {
    constexpr float kViewHeight = kCanvasHeight * kCanvasScale;
    const engine::screen::Phone& phone = engine::screen::phone();
    const float viewWidth = kViewHeight * static_cast<float>(phone.width) / static_cast<float>(phone.height);
    // At 1080 by 2400 the view is 360 wide, so the scale drops to 0.4 and the canvas is 900 by
    // 2000. At 3:4 the scale stays 0.5 and it is 1200 by 1600.
    const float scale = std::min(kCanvasScale, viewWidth / kCanvasWidth);

    engine::Node& node = parent.addChild(name);
    node.setLayer(layer::kMain);
    node.setScale(scale);
    node.setSizeDelta(engine::Vec2{viewWidth, kViewHeight} / scale);
    node.add<engine::Canvas>(order);
    return node;
}

} // namespace theme
