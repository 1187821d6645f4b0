/*
 * Opens, pulses and closes the hole in the fog that belongs to one icon, by scaling and turning
 * its node. ReInit computes the sizes from the icon's node and leaves it shut, so the icon's info
 * must be set by then. MaskON and MaskOFF switch between the two states, and UPD adds the pulse
 * while isUPDEnable allows it.
 */
#include "map/icons/clearing.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "map/icons/node_icon.h"
#include "map/route/node.h"

#include <cmath>

using engine::cosmeticRandom;
using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

constexpr float kOpenSeconds = 0.8f;
constexpr float kCloseSeconds = 2.5f;
constexpr float kCloseTurnSeconds = 1.9f;
constexpr float kPulseDepth = 0.4f;
// It skips most steps, which makes it flicker like a flame.
constexpr float kPulseChance = 0.333f;
constexpr float kTurnSpeed = 10;
// In world units, for each unit of its scale.
constexpr float kReach = 35;

} // namespace

MapSelectIcoMaskOne::MapSelectIcoMaskOne(MapSelectIcoButtonOne& icon, engine::Image& part2,
                                         engine::Image& part4)
    : ico(icon), mask2tf(part2), mask4tf(part4), time(cosmeticRandom().range(0.0f, 100.0f)) {
    for (engine::Image* part : {&mask2tf, &mask4tf})
        part->node().setRotation(cosmeticRandom().range(0.0f, 360.0f));
}

void MapSelectIcoMaskOne::ReInit(float scale) {
    // A scale of 1 gives (0.5 + 0.5) * 7 = 7 and a scale of 2 gives (1 + 2) * 7 = 21, so big icons
    // get more than their share. The node with UID 0 uses 8.
    baseScale = (0.5f * scale + 0.5f * scale * scale) * (ico.info->MapInfoUID() == 0 ? 8.0f : 7.0f);
    currentScale = pulsedScale();
    KyouseiMaskOFF();
}

void MapSelectIcoMaskOne::MaskON(bool maskAnime) {
    if (std::exchange(isMaskONOFF, true)) return;
    // This clears isUPDEnable, so it has to come before the next line sets it. An animated opening
    // leaves the pulse off until it completes, as both write the node's scale.
    stopMoving();
    isUPDEnable = !maskAnime;
    setOpening(maskAnime ? 0 : currentScale);
    if (!maskAnime) return;
    tween::rotateWhole(node(), 360, kOpenSeconds).relative();
    tween::progress(node(), kOpenSeconds, [this](float share) { setOpening(currentScale * share); })
        .ease(Ease::InOutBack)
        .onComplete([this] { isUPDEnable = true; });
}

void MapSelectIcoMaskOne::MaskOFF(bool maskAnime) {
    if (!std::exchange(isMaskONOFF, false)) return;
    if (!maskAnime) return KyouseiMaskOFF();
    stopMoving();
    tween::rotateWhole(node(), 60, kCloseTurnSeconds).relative().ease(Ease::OutQuart);
    // Closing starts from the scale the node has now, so an opening cut short at 3 shrinks from 3
    // without a jump.
    tween::progress(node(), kCloseSeconds, [this, from = node().scale().x](float share) {
        setOpening(from * (1 - share));
    }).ease(Ease::OutQuad);
}

void MapSelectIcoMaskOne::KyouseiMaskOFF() {
    isMaskONOFF = false;
    stopMoving();
    setOpening(0);
}

void MapSelectIcoMaskOne::UPD(float sumtime) {
    if (!isUPDEnable) return;
    // Time moves on in about a third of the steps, so the wave runs at roughly 0.28 of real speed,
    // while the turn below advances at every step.
    if (cosmeticRandom().value() < kPulseChance) {
        time += 0.85f * sumtime;
        currentScale = pulsedScale();
        setOpening(currentScale);
    }
    mask4tf.node().setRotation(mask4tf.node().rotation() + kTurnSpeed * sumtime);
}

bool MapSelectIcoMaskOne::reaches(const engine::Rect& view) const {
    // Measured with baseScale, not the present opening, so a shut clearing counts as well. A
    // baseScale of 7 reaches 245 units each way.
    const Vec2 centre = node().worldPosition();
    const Vec2 wh(kReach * baseScale);
    return view.overlaps({centre - wh, centre + wh});
}

float MapSelectIcoMaskOne::pulsedScale() const {
    const float wave = std::sin(2 * time);
    // A town swells from baseScale to 0.4 above it, while other nodes swing 0.4 to either side.
    return baseScale + kPulseDepth * (ico.info->isTown ? 0.5f * wave + 0.5f : wave);
}

void MapSelectIcoMaskOne::setOpening(float scale) {
    // InOutBack dips below 0 early on, and a negative scale would mirror the shapes.
    node().setScale(std::max(scale, 0.0f));
}

void MapSelectIcoMaskOne::stopMoving() {
    tween::kill(node());
    isUPDEnable = false;
}
