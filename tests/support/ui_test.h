// The fixture for windows and widgets: a canvas under a camera, the pop-up layer, and a finger.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "shell/loop/update_loop.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows_layout.h"
#include "support/world_test.h"
#include "theme/layers.h"

class UiTest : public WorldTest {
protected:
    UiTest() {
        root.add<GeneralUPDMana>();
        canvas.setSizeDelta({theme::kCanvasWidth, theme::kCanvasHeight});
        canvas.setScale(theme::kCanvasScale);
        canvas.add<engine::Canvas>();
        buildPopWindows(canvas);
        AndroidEscapeFunc::Init();
        runFrames(1);
    }

    // The node's centre, in fractions of the screen.
    engine::Vec2 pointOn(const engine::Node& node) const {
        return camera.worldToViewport(node.toWorld().point(node.rect().center()));
    }
    void tap(const engine::Node& node) {
        engine::input::feed::press(pointOn(node));
        engine::input::feed::release(pointOn(node));
        runFrames(2);
    }
    void pressBack() {
        engine::input::feed::back();
        runFrames(1);
    }

    engine::Camera& camera = root.addChild("Camera").add<engine::Camera>();
    engine::Node& canvas = root.addChild("Canvas");
};
