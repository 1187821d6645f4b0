// The WARNING that announces a boss wave: a striped banner that pulses twice, under a red wash.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

#include <array>

namespace engine {
class Group;
class Image;
} // namespace engine
class GlyphTextCvsW;

class WarningTextAnime : public engine::Component {
public:
    // Clears it for a new battle, and sets the title in the player's language.
    void Init();
    // Plays it, from the start if it is playing.
    void WarningStart();

    // In the order in which they appear.
    std::array<engine::Image*, 4> stripes{};
    GlyphTextCvsW* title = nullptr;
    engine::Group* canvasGroup = nullptr;
    // Over the whole screen (zenmen).
    engine::SpriteRenderer* zenmenFilter = nullptr;

private:
    void stop();

    engine::Sequence sequence;
};
