// Tints an image with two gradients at once, bottom to top and left to right, while it is enabled.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

// Add it to a node that already has its image. The image shows a changed colour in the next frame drawn.
class GradientSpriteColor : public engine::Component {
public:
    using Color = engine::Color;

    Color colorTop;
    Color colorBottom;
    Color colorLeft;
    Color colorRight;

    // Each shifts its gradient, by -1 to 1 of the image.
    float gradientOffsetVertical() const { return offset_.y; }
    float gradientOffsetHorizontal() const { return offset_.x; }
    void setGradientOffsetVertical(float offset);
    void setGradientOffsetHorizontal(float offset);

    // T, B, L and R are the top, bottom, left and right colours.
    void SetBL(Color B, Color L);
    void SetTBL(Color T, Color B, Color L);
    void SetLR(Color L, Color R);
    // The same over `time` seconds.
    void SetAnimeTBL(Color T, Color B, Color L, float time, engine::Ease ease);
    void SetAnimeLR(Color L, Color R, float time, engine::Ease ease);

protected:
    GradientSpriteColor();

private:
    Color tintAt(engine::Vec2 place) const;
    void fade(Color& color, Color to, float time, engine::Ease ease);

    engine::Vec2 offset_{0, 0};
};
