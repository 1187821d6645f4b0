// What shows during start-up: a dark ground and a spinning mark. It destroys itself once it has faded out.
// After a failure it shows only the line that says why, and the back key ends the game.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class Image;
class Label;
class Node;
} // namespace engine

class FirstLoadingAnimation : public engine::Component {
public:
    void LodingStart();
    void LodingEnd() { isLodingEnd = true; }
    // Gives the mark its size and place again once this screen's scale has changed.
    void SSS();
    // Takes the mark away and says why the game cannot start.
    void showFailure(std::string_view cause);

    void onFrame() override;

    engine::Image* firstLoadingAnimationBackSR = nullptr;
    engine::Image* firstLoadingAnimationLogoSR = nullptr;
    // Sizes and places the mark; the mark itself turns.
    engine::Node* firstLoadingAnimationLogoTF_ScalePos = nullptr;
    engine::Label* failureLabel = nullptr;

private:
    bool isLodingEnd = false;
    // This screen's own scale when the mark was last fitted.
    engine::Vec2 localScaleV2;
    bool failed_ = false;
};

FirstLoadingAnimation& buildLoadingScreen(engine::Node& scene);
