// Sprites painted by a function, for drawing that must not depend on the game's art.
#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

// `paint` gives the colour of each pixel from its centre's place, in fractions from the bottom left.
template <class Paint>
engine::Picture paintPicture(int width, int height, const Paint& paint) {
    engine::Picture picture{width, height};
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color color = paint((engine::Vec2(x, y) + 0.5f) / engine::Vec2(width, height));
            for (const float level : {color.r, color.g, color.b, 1.0f})
                picture.pixels.push_back(engine::toInt<std::uint8_t>(level * engine::clamp01(color.a) * 255));
        }
    }
    return picture;
}

// One pixel for each unit.
class PaintedSprite : public engine::Sprite {
public:
    template <class Paint>
    PaintedSprite(int width, int height, const Paint& paint) : page_(paintPicture(width, height, paint)) {
        texture = &page_;
        size = {width, height};
    }

private:
    engine::Texture page_;
};

// A white disc with a slightly soft edge.
inline engine::Color paintDisc(engine::Vec2 place) {
    return engine::kWhite.withAlpha((0.5f - engine::length(place - 0.5f)) * 40);
}
