#include "shell/windows/toast.h"

#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

namespace {

constexpr float kStartY = 290;
constexpr float kEndY = 350;
constexpr float kNarrowest = 280;
constexpr float kWidest = 840;
// Between the toast and a title that it keeps clear of, and between it and the screen's edge.
constexpr float kClearance = 16;

// Calls `visit` with the rectangle, in the space of `space`, of each window's title and the band behind it.
template <class Visit>
void forEachTitle(const engine::Node& node, const engine::Affine& toSpace, Visit&& visit) {
    if (!node.activeInTree()) return;
    if (const auto* window = node.get<WindowSettingEditor>()) {
        const auto shows = [](const engine::Graphic* part) {
            return part && part->enabled() && part->node().activeInTree();
        };
        for (const engine::Graphic* part : {static_cast<const engine::Graphic*>(window->windowInBlackImage),
                                            static_cast<const engine::Graphic*>(window->titleText)}) {
            const engine::Affine toPart = toSpace * part->node().toWorld();
            if (shows(part) && toPart.determinant() != 0) visit(toPart.bounds(part->node().rect()));
        }
    }
    for (const engine::Node* child : node.children())
        forEachTitle(*child, toSpace, visit);
}

} // namespace

void SimpleMessagePop::Open(std::string_view main) {
    namespace tween = engine::tween;
    textGTX->setText(main);
    fitToText();

    tween::kill(*cg);
    tween::fade(*cg, 1, 0.1f);
    tween::fade(*cg, 0, 0.5f).delay(1.75f);

    tween::kill(*moveRTF);
    TransformExtension::setLocalY(*moveRTF, kStartY);
    tween::moveY(*moveRTF, kEndY, 2).ease(engine::Ease::OutCubic);
}

void SimpleMessagePop::onAfterFrame() {
    if (cg->alpha > 0) TransformExtension::setLocalY(*placeRTF, clearShift());
}

float SimpleMessagePop::clearShift() const {
    const engine::Node& layer = *placeRTF->parent();
    const engine::Vec2 half = moveRTF->size() * 0.5f;
    const float x = moveRTF->position().x;
    const engine::Rect path{{x - half.x, kStartY - half.y}, {x + half.x, kEndY + half.y}};
    const engine::Rect screen = layer.rect();

    // Titles are few; a fixed list keeps a frame free of allocations.
    constexpr std::size_t kMostTitles = 16;
    std::array<engine::Rect, kMostTitles> titles;
    std::size_t count = 0;
    forEachTitle(engine::sceneRoot(), layer.toWorld().inverse(), [&](const engine::Rect& title) {
        if (count < kMostTitles) titles[count++] = title;
    });
    const auto fits = [&](float shift) {
        const engine::Rect moved{{path.min.x, path.min.y + shift}, {path.max.x, path.max.y + shift}};
        if (moved.max.y > screen.max.y - kClearance || moved.min.y < screen.min.y + kClearance) return false;
        return std::none_of(titles.begin(), titles.begin() + count,
                            [&](const engine::Rect& title) { return title.overlaps(moved); });
    };

    if (fits(0)) return 0;
    // Just above one of the titles, where it covers nothing of the window, or else just below one; with
    // no such place free, the toast stays where it is.
    std::optional<float> best;
    for (const bool above : {true, false}) {
        for (const engine::Rect& title : std::span(titles).first(count)) {
            const float shift =
                above ? title.max.y + kClearance - path.min.y : title.min.y - kClearance - path.max.y;
            if ((!best || std::abs(shift) < std::abs(*best)) && fits(shift)) best = shift;
        }
        if (best) break;
    }
    return best.value_or(0);
}

void SimpleMessagePop::fitToText() {
    const engine::Vec2 padding = -textGTX->node().sizeDelta();
    // The extra unit keeps rounding from wrapping or shrinking the text.
    TransformExtension::SetW(*moveRTF,
                             std::clamp(textGTX->preferredWidth() + padding.x + 1, kNarrowest, kWidest));
    TransformExtension::SetH(*moveRTF, textGTX->preferredHeight() + padding.y + 1);
}
