// The burst of light out of which carried-over skills appear, before their window opens.
// The map cannot be operated while it shows.
#pragma once

#include "engine/scene/component.h"

#include <span>

namespace engine {
class SpriteRenderer;
}

class GameStartBunusEffect_SkillBunus : public engine::Component {
public:
    // Shows the first two skills, then opens the window with the first three.
    void PlayBunus(std::span<const int> ids);
    // Fades out and switches itself off.
    void End();

    engine::SpriteRenderer* backSR = nullptr;
    engine::SpriteRenderer* ico1SR = nullptr;
    engine::SpriteRenderer* ico2SR = nullptr;
    engine::Node* effectTF = nullptr;
};
