// The toast: a short text that rises and fades, and takes no touches. It stays in the scene at alpha 0.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class Group;
}
class GlyphTextCvsW;

class SimpleMessagePop : public engine::Component {
public:
    engine::Node* moveRTF = nullptr;
    engine::Group* cg = nullptr;
    GlyphTextCvsW* textGTX = nullptr;

    // Replaces the one that is showing, and starts its rise afresh.
    void Open(std::string_view main);
    void Test() { Open("AAAA"); }

private:
    void fitToText();
};
