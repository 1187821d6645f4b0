// The toast: a short text that rises and fades, and takes no touches. It keeps clear of what the player is
// reading just then: the texts and pictures in front of the last shade, which are those of the front window
// and of what floats over it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Group;
}
class GlyphTextCvsW;

class SimpleMessagePop : public engine::Component {
public:
    // Holds `moveRTF`, and moves the whole path of the toast up or down out of the way.
    engine::Node* placeRTF = nullptr;
    engine::Node* moveRTF = nullptr;
    engine::Group* cg = nullptr;
    GlyphTextCvsW* textGTX = nullptr;

    // Replaces the one that is showing.
    void Open(std::string_view main);
    void Test() { Open("AAAA"); }

    void onAfterFrame() override;

private:
    void fitToText();
    // Finds what the toast must not cover, in the space of its layer.
    void gatherReadable();
    // Where to move the toast's path, up or down, so that it covers as little as can be and stays on screen.
    float bestShift() const;
    float coveredBy(float shift) const;

    // Kept from frame to frame, so that a frame allocates nothing.
    std::vector<engine::Rect> readable_;
    std::optional<float> shift_;
};
