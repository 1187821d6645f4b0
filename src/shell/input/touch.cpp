#include "shell/input/touch.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace input = engine::input;

const AppTouch* AppTouchUtil::GetTouch(int) {
    static bool IsMouseTouch = false;
    static AppTouch touch;

    if (!IsMouseTouch && input::pointerWentDown()) {
        IsMouseTouch = true;
        touch.Info = TouchInfo::Began;
    } else if (IsMouseTouch && !input::pointerHeld()) {
        // Also when the release fell in a frame in which nobody asked, or the finger would stay down.
        IsMouseTouch = false;
        touch.Info = TouchInfo::Ended;
    } else if (input::pointerHeld()) {
        touch.Info = TouchInfo::Moved;
    } else {
        return nullptr;
    }
    touch.Vec2 = input::pointerPosition();
    return &touch;
}

const std::vector<engine::Graphic*>& ReycastMana::GetClickRayObjList(engine::Vec2 pos) {
    static std::vector<engine::Graphic*> raycastResults;
    engine::Canvas::raycast(pos, raycastResults);
    return raycastResults;
}
