// The toast: a short text that rises and fades, and takes no touches. It keeps clear of the titles of the
// windows that are showing, which it would otherwise cover just when a player reads what happened.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class Group;
}
class GlyphTextCvsW;

class SimpleMessagePop : public engine::Component {
public:
    // Holds `moveRTF`, and moves the whole path of the toast up or down out of a title's way.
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
    // How far to move the toast's path so that it clears every title and stays on screen.
    float clearShift() const;
};
