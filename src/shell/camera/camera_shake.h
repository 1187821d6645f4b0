// The shake of the battle camera. Hits that come while it lasts make it stronger and longer, up to a limit.
#pragma once

#include "engine/core/math.h"

#include <optional>

class CameraShake {
public:
    void add(float power);
    // How far from its rest the camera is to be put in this frame, if it is to be put anywhere.
    std::optional<engine::Vec2> step(float dt);

    float amplitude() const { return yureScale; }
    float length() const { return yureTimeM; }

private:
    engine::Vec2 jolt();

    engine::Vec2 yureHanten{1, 1}; // the signs of the next offset
    engine::Vec2 yureDV;           // the current offset
    float yureKankakuTime = 0;     // since the last jolt, and between jolts
    float yureKankakuTimeM = 0;
    float yureScale = 0; // the amplitude, and what hits in a row add to it
    float yureScale2 = 0;
    float yureTime = 0; // so far, and in all
    float yureTimeM = 0;
    int powerTimes = 0;
};
