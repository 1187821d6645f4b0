#include "shell/widgets/scroll_cell.h"

#include "engine/ui/image.h"
#include "shell/util/transform_extension.h"

#include <algorithm>

void UIScrollButton::init() {
    if (!normalSprite) normalSprite = targetImage->sprite;
}

void UIScrollButton::currentClickDisable() {
    // Only a pressed face is restored: the content may have given it a sprite of its own.
    if (click_) targetImage->sprite = normalSprite;
    click_ = false;
}

void UIScrollButton::onPointerDown() {
    click_ = true;
    targetImage->sprite = PressedSprite;
}

void UIScrollButton::onPointerExit() {
    currentClickDisable();
}

void UIScrollButton::onPointerClick() {
    if (click_) func_slotScript->click();
}

void ScrollBar::init(float maxH, float h) {
    const float track = node().size().y;
    // A list with no rows has no extent to divide by: its thumb fills the track.
    const float thumb = maxH > 0 ? std::min(maxH, h) / maxH * track : track;
    TransformExtension::SetH(*bar, thumb);
    travel_ = track - thumb;
    set(0);
}

void ScrollBar::set(float w) {
    TransformExtension::setLocalY(*bar, (0.5f - w) * travel_);
}
