// Measures the frame rate under the title's opening on a first start, and coarsens the picture to suit.
#pragma once

#include "engine/scene/component.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Title_FPSGet : public engine::Component {
public:
    // Begins and ends the measurement.
    void OnFpsKeisku();
    void EndFpsKeisoku();
    // The best of the last three samples.
    float GetFPS() const;

    // The scale type that these samples call for; nothing when the device keeps up.
    static std::optional<int> chooseScaleType(std::span<const float> samples);

    void onFrame() override;

private:
    int frameCount = 0;
    double prevTime = 0;
    std::array<float, 3> fps3{};
    std::size_t setfps = 0;
    bool isFpsKeisoku = false;
    std::vector<float> fpsKeisokuList;
};
