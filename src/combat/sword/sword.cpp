/*
 * Holds the pose, size, facing and opacity common to all swords: flight is tweened on the node,
 * turning on the pivot, and fading on the picture, so each can be stopped separately.
 */
#include "combat/sword/sword.h"

#include "combat/sword/slash_trail.h"
#include "engine/tween/tween.h"
#include "shell/util/transform_extension.h"

namespace tween = engine::tween;

namespace {

// The reach at size 1, in hundredths of the hit window's scale.
constexpr float trueSordLen = 68;
constexpr float kRestingAngle = 30;

} // namespace

engine::Node& Sword::SordRotaTF() const {
    return *yaibaTF->parent();
}

void Sword::setMuki(float muki) {
    // Stored first, because drawAtSize reads it. The size last drawn is kept, even halfway through
    // growing.
    LastMyMuki = muki;
    drawAtSize(drawnSize_);
}

void Sword::yaibaHanten(int yaiba) const {
    TransformExtension::SetScaleX(*yaibaTF, yaiba != 0 ? static_cast<float>(yaiba) : -yaibaTF->scale().x);
}

void Sword::SordAlpha(float num) const {
    // A fade still running would overwrite the new alpha.
    tween::kill(*mySordSR);
    mySordSR->color.a = num;
}

void Sword::SordFeadAnime(float num, float time) const {
    tween::fade(*mySordSR, num, time);
}

void Sword::trailColor(float r, float g, float b) const {
    slashTrailPlus->SetColor(r, g, b);
}

void Sword::ATKPrReset() const {
    slashTrailPlus->ATKPrReset();
}

void Sword::stopMoving() const {
    tween::kill(node());
    tween::kill(SordRotaTF());
}

void Sword::finishMoving() const {
    tween::complete(node());
    tween::complete(SordRotaTF());
}

float Sword::reachScale(float size) {
    return trueSordLen * 0.01f * size;
}

void Sword::rest() const {
    stopMoving();
    SordAlpha(1);
    SordRotaTF().setRotation(kRestingAngle);
}

void Sword::drawAtSize(float size) {
    drawnSize_ = size;
    // Unmirrored, a pivot angle of -90 lays the blade toward positive x, so facing left (1) needs
    // the negative scale.
    node().setScale({-LastMyMuki * size, size});
}
