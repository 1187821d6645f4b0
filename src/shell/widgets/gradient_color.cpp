/*
 * Hangs a function on the node's image that multiplies the colour at each place by the tint from
 * tintAt. The setters and the fades only change fields, which tintAt reads whenever the image asks
 * for its colours.
 */
#include "shell/widgets/gradient_color.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

#include <algorithm>

GradientSpriteColor::GradientSpriteColor() {
    auto* image = node().get<engine::Image>();
    if (!image) return;
    // The image may outlive this component, so the function holds a handle and leaves the colour
    // alone once that is empty.
    image->vertexColor = [self = engine::Handle(*this)](engine::Vec2 place, Color color) {
        return self && self->enabled() ? color * self->tintAt(place) : color;
    };
}

void GradientSpriteColor::setGradientOffsetVertical(float offset) {
    offset_.y = std::clamp(offset, -1.0f, 1.0f);
}

void GradientSpriteColor::setGradientOffsetHorizontal(float offset) {
    offset_.x = std::clamp(offset, -1.0f, 1.0f);
}

void GradientSpriteColor::SetBL(Color B, Color L) {
    SetTBL(colorTop, B, L);
}

void GradientSpriteColor::SetTBL(Color T, Color B, Color L) {
    colorTop = T;
    colorBottom = B;
    colorLeft = L;
}

void GradientSpriteColor::SetLR(Color L, Color R) {
    colorLeft = L;
    colorRight = R;
}

void GradientSpriteColor::SetAnimeTBL(Color T, Color B, Color L, float time, engine::Ease ease) {
    fade(colorTop, T, time, ease);
    fade(colorBottom, B, time, ease);
    fade(colorLeft, L, time, ease);
}

void GradientSpriteColor::SetAnimeLR(Color L, Color R, float time, engine::Ease ease) {
    fade(colorRight, R, time, ease);
    fade(colorLeft, L, time, ease);
}

// An offset of 0.25 at height 0.5 gives 0.75 of the way from bottom to top; an offset of 1 shows
// the top colour everywhere. The two blends are multiplied, so white at both ends of one leaves
// the other unchanged.
engine::Color GradientSpriteColor::tintAt(engine::Vec2 place) const {
    return engine::lerp(colorBottom, colorTop, engine::clamp01(place.y + offset_.y)) *
           engine::lerp(colorLeft, colorRight, engine::clamp01(place.x + offset_.x));
}

void GradientSpriteColor::fade(Color& color, Color to, float time, engine::Ease ease) {
    // `color` must be a field of this component, since the tween goes on writing to it after the
    // call.
    engine::tween::field(*this, color, to, time).ease(ease);
}
