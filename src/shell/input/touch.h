// The finger, and what lies under it. Results are shared and valid until the next call.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {
class Graphic;
}

enum class TouchInfo { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, None = 99 };

struct AppTouch {
    int FingerID = 0;
    TouchInfo Info = TouchInfo::None;
    engine::Vec2 Vec2; // in screen pixels
};

namespace AppTouchUtil {

// How many touches to ask for. The mouse is the only finger.
constexpr int TouchCount() {
    return 1;
}
// Null while the finger is up. One that rests reports Moved.
const AppTouch* GetTouch(int i);

} // namespace AppTouchUtil

namespace ReycastMana {

// Every touchable graphic under a screen point, front to back.
const std::vector<engine::Graphic*>& GetClickRayObjList(engine::Vec2 pos);

} // namespace ReycastMana
