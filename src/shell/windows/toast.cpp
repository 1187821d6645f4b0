#include "shell/windows/toast.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kStartY = 290;
constexpr float kEndY = 350;
constexpr float kNarrowest = 280;
constexpr float kWidest = 840;
// Between the toast and what it keeps clear of, and between it and the screen's edge.
constexpr float kClearance = 16;
// Fainter than this, a text or picture is not read; a picture over the whole screen at least this strong
// shades or hides everything behind it.
constexpr float kFaintest = 0.1f;
constexpr float kShading = 0.5f;
// Keeps rounding from making a place that touches something count as covering it.
constexpr float kTouching = 0.5f;

float overlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float width = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
    const float height = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    return width > 0 && height > 0 ? width * height : 0;
}

} // namespace

void SimpleMessagePop::Open(std::string_view main) {
    namespace tween = engine::tween;
    textGTX->setText(main);
    fitToText();
    shift_.reset();

    tween::kill(*cg);
    tween::fade(*cg, 1, 0.1f);
    tween::fade(*cg, 0, 0.5f).delay(1.75f);

    tween::kill(*moveRTF);
    TransformExtension::setLocalY(*moveRTF, kStartY);
    tween::moveY(*moveRTF, kEndY, 2).ease(engine::Ease::OutCubic);
}

// Windows may still be popping open when the toast appears, so its place is checked every frame; it moves
// only when what it covers changes.
void SimpleMessagePop::onAfterFrame() {
    if (cg->alpha <= 0) return;
    gatherReadable();
    if (!shift_ || coveredBy(*shift_) > 0) {
        const float shift = bestShift();
        if (!shift_ || coveredBy(shift) < coveredBy(*shift_)) shift_ = shift;
    }
    TransformExtension::setLocalY(*placeRTF, *shift_);
}

void SimpleMessagePop::gatherReadable() {
    const engine::Node& layer = *placeRTF->parent();
    const engine::Affine toLayer = layer.toWorld().inverse();
    const engine::Rect screen = layer.rect();
    const engine::Sprite* const blank = engine::sprite("ui/blank");
    // The band behind a window's title is read with the title.
    const engine::Sprite* const titleBand = engine::sprite("ui/window_header");
    readable_.clear();
    engine::Canvas::visitDrawn(layer.layer(), [&](const engine::Graphic& graphic,
                                                  const engine::UiInheritance& inherited) {
        const float alpha = inherited.alpha * graphic.color.a;
        const engine::Node& node = graphic.node();
        if (alpha < kFaintest || node.isWithin(*placeRTF) || node.toWorld().determinant() == 0) return;
        const auto* label = dynamic_cast<const engine::Label*>(&graphic);
        const auto* image = dynamic_cast<const engine::Image*>(&graphic);
        if (!label && !image) return;

        const engine::Rect local = label ? label->renderedRect() : image->drawnRect();
        const engine::Rect world = node.toWorld().bounds(local);
        if (!world.overlaps(inherited.clip)) return;
        const engine::Rect shown = toLayer.bounds(world.intersection(inherited.clip));
        if (image && alpha >= kShading && shown.contains(screen.min) && shown.contains(screen.max)) {
            // A shade or a screen's ground: nothing behind it is read.
            readable_.clear();
        } else if (label ? !label->text().empty()
                         : image->sprite && image->sprite != blank &&
                               (image->mode == engine::Image::Mode::Simple || image->sprite == titleBand)) {
            readable_.push_back(shown);
        }
    });
}

float SimpleMessagePop::coveredBy(float shift) const {
    const engine::Vec2 half = moveRTF->size() * 0.5f;
    const float x = moveRTF->position().x;
    const engine::Rect path{{x - half.x - kClearance, kStartY - half.y - kClearance + shift},
                            {x + half.x + kClearance, kEndY + half.y + kClearance + shift}};
    const engine::Rect screen = placeRTF->parent()->rect();
    if (path.min.y < screen.min.y || path.max.y > screen.max.y) return std::numeric_limits<float>::infinity();
    float covered = 0;
    for (const engine::Rect& rect : readable_)
        covered += overlapArea(path, rect);
    return covered;
}

float SimpleMessagePop::bestShift() const {
    // Where it stands, or just above or below something that it would cover; the nearest place that covers
    // nothing, or else the one that covers least.
    const engine::Vec2 half = moveRTF->size() * 0.5f;
    float best = 0;
    float bestCover = coveredBy(0);
    const auto consider = [&](float shift) {
        const float cover = coveredBy(shift);
        if (cover < bestCover || (cover == bestCover && std::abs(shift) < std::abs(best))) {
            best = shift;
            bestCover = cover;
        }
    };
    const engine::Rect screen = placeRTF->parent()->rect();
    consider(screen.max.y - kEndY - half.y - kClearance);
    consider(screen.min.y - kStartY + half.y + kClearance);
    for (const engine::Rect& rect : readable_) {
        consider(rect.max.y + kTouching - (kStartY - half.y - kClearance));
        consider(rect.min.y - kTouching - (kEndY + half.y + kClearance));
    }
    return best;
}

void SimpleMessagePop::fitToText() {
    const engine::Vec2 padding = -textGTX->node().sizeDelta();
    // The extra unit keeps rounding from wrapping or shrinking the text.
    TransformExtension::SetW(*moveRTF,
                             std::clamp(textGTX->preferredWidth() + padding.x + 1, kNarrowest, kWidest));
    TransformExtension::SetH(*moveRTF, textGTX->preferredHeight() + padding.y + 1);
}
