// The banner across the field that names the stage as a battle opens, and counts the enemies at each wave.
#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {
class Group;
class Image;
} // namespace engine
class GlyphTextCvsW;

class MapStartTitleAnime : public engine::Component {
public:
    // A stage's level and number of enemies, or any rich text.
    void StartTitle(int lv, int eneMax);
    void StartTitle(std::string_view str);
    // The smaller and quicker banner of a wave.
    void StartAnimeLeftEnemyTimes(int times);
    void hide();

    // In the order in which they appear.
    std::array<engine::Image*, 4> ornaments{};
    GlyphTextCvsW* title = nullptr;
    engine::Group* canvasGroup = nullptr;

private:
    struct Look;

    void play(std::string_view text, const Look& look);
};

MapStartTitleAnime& buildTitleBanner(engine::Node& hud);
