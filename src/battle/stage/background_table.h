// What each background is made of: the rows of tables/backgrounds.tsv, which docs/art.md describes.
#pragma once

#include "data/tables/table_source.h"
#include "engine/core/color.h"

#include <vector>

struct BackgroundLayer {
    enum class Mode { Sky, Tile, Single, Ray, Front };

    int background = 0;
    // Empty for all of them.
    std::vector<int> variants;
    std::string sprite;
    engine::Vec2 position;
    engine::Vec2 scale;
    float parallax = 0;
    Mode mode = Mode::Single;
    engine::Color tint;
};

// Back to front. Throws TableError for a faulty row, such as one whose picture does not exist.
std::vector<BackgroundLayer> loadBackgrounds(const TableSource& source);
// The game's own, read on first use.
const std::vector<BackgroundLayer>& shippedBackgrounds();
