/*
 * Builds one camera's picture: gather() picks and sorts what the camera sees, then the drawables
 * go into the batcher one by one, each with its masks laid just before it. Laid masks stay for the
 * drawables that follow, and masksLaid_ remembers which they are, so neighbours that need the same
 * ones share them.
 */
#include "engine/render/composer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace engine {

const Batcher& Composer::compose(const Camera& camera, int frameHeight) {
    gather(camera);
    const Rect view = camera.viewRect();
    batcher_.begin(view, static_cast<float>(frameHeight) / view.height());
    // begin() has emptied the batcher, so masksLaid_ from the last call no longer tells what lies
    // there.
    anyLaid_ = false;
    for (Drawable* drawable : drawables_) {
        if (drawable->maskInteraction == MaskInteraction::None) {
            draw(*drawable, Masking::None);
            continue;
        }
        layMasksFor(drawable->order);
        const bool inside = drawable->maskInteraction == MaskInteraction::VisibleInside;
        draw(*drawable, inside ? Masking::Inside : Masking::Outside);
    }
    batcher_.end();
    return batcher_;
}

void Composer::gather(const Camera& camera) {
    drawables_.clear();
    masks_.clear();
    for (Drawable* drawable : Drawable::live()) {
        if (!camera.sees(drawable->node().layer())) continue;
        if (drawable->drawsItself()) {
            drawables_.push_back(drawable);
        } else if (auto* mask = dynamic_cast<SpriteMask*>(drawable)) {
            masks_.push_back(mask);
        }
    }
    std::ranges::sort(drawables_, [](const Drawable* a, const Drawable* b) { return a->isBehind(*b); });
}

void Composer::layMasksFor(int order) {
    masksWanted_.clear();
    for (SpriteMask* mask : masks_) {
        if (mask->lowestOrder <= order && order <= mask->highestOrder) masksWanted_.push_back(mask);
    }
    // Both lists keep the order of masks_, so equal sets compare equal. With one mask over orders
    // 0 to 5, drawables at 1 and 3 share it, and one at 7 wants the empty set, which still has to
    // erase it.
    if (anyLaid_ && masksWanted_ == masksLaid_) return;

    batcher_.eraseMasks();
    for (SpriteMask* mask : masksWanted_)
        draw(*mask, Masking::Write);
    masksLaid_ = masksWanted_;
    anyLaid_ = true;
}

void Composer::draw(Drawable& drawable, Masking masking) {
    batcher_.setSpace(drawable.node().toWorld());
    batcher_.setClip(batcher_.view());
    batcher_.setMasking(masking);
    log::guarded([&] { drawable.draw(batcher_); });
}

} // namespace engine
