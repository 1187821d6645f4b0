/*
 * Keeps one gauge's seconds and draws them as the x scale of its bar, with a flash behind it for
 * firing and waiting. The fill changes through set, which moves number and picture together. When
 * the gauge is full, GaugeMaxFunc_isOK either empties it at once or marks it held until
 * ResetHoldEnd. The flash has its own tweens, and these are stopped before new ones start.
 */
#include "combat/skills/gauge.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"

#include <algorithm>

namespace tween = engine::tween;

namespace {

constexpr float kCaptionXBesideIcon = 63;
constexpr float kFullestStart = 0.75f;

constexpr engine::Color kFlash{1, 0.75f, 0, 1};
// The flash's height at rest, while a tap skill waits, and at the moment of firing.
constexpr float kRestingFlash = 1.2f;
constexpr float kHeldFlash = 1.35f;
constexpr float kFiringFlash = 1.4f;

// Only the left edge moves; the right one stays, so a caption beside an icon has less room.
void setLeftEdge(engine::Node& node, float x) {
    node.setOffsets({x, node.offsetMin().y}, node.offsetMax());
}

} // namespace

void SkillGaugeOne::init(float seconds, std::string_view labelStr, const engine::Sprite* ico) {
    gaugeNumMax = seconds;
    // A gauge may be set up again after a battle that left it held or faded out, so the mark, the
    // flash and the alphas are all put back.
    oneMax = false;
    node().setActive(true);

    label->setText(labelStr);
    if (icoImage) {
        icoImage->sprite = ico;
        icoImage->setEnabled(ico != nullptr);
        setLeftEdge(label->node(), ico ? kCaptionXBesideIcon : kCaptionXAlone);
    }

    stopFlash();
    hatudouEfectSR->color = kFlash.withAlpha(0);
    TransformExtension::SetScaleY(hatudouEfectSR->node(), kRestingFlash);
    for (engine::Image* image : {gaugeSR, backGaugeSR}) {
        tween::kill(*image);
        image->color.a = 1;
    }
    set(engine::random().value() * kFullestStart);
}

float SkillGaugeOne::fullCaptionWidth() const {
    const engine::Node& caption = label->node();
    // The left margin, the text and the right margin, whose offset is negative when it lies inside
    // the bar: 29 + 100 - (-10) = 139.
    return caption.offsetMin().x + label->preferredWidth() - caption.offsetMax().x;
}

void SkillGaugeOne::setWidth(float width) const {
    engine::Node& root = node();
    root.setOffsets(root.offsetMin(), {root.offsetMin().x + width, root.offsetMax().y});
}

void SkillGaugeOne::set(float w) {
    gaugeNum = gaugeNumMax * w;
    // The number may lie below zero just after emptying, but a negative scale would draw the bar
    // mirrored, so the picture stops at zero.
    TransformExtension::SetScaleX(gaugeSR->node(), std::max(w, 0.0f));
}

// A full gauge divides its length by itself, so the share is exactly 1 and IsGaugeOK holds. A
// length of zero counts as full and is not divided by.
void SkillGaugeOne::AddTime(float t) {
    set(gaugeNumMax > 0 ? std::min(gaugeNumMax, gaugeNum + t) / gaugeNumMax : 1);
}

bool SkillGaugeOne::GaugeMaxFunc_isOK(bool isTapSkill) {
    // The mark is set before the branch. ResetGauge takes it off again at once, while a tap
    // skill's gauge keeps it until ResetHoldEnd, and until then further calls return false.
    if (std::exchange(oneMax, true)) return false;
    isTapSkill ? ResetHoldStart() : ResetGauge();
    return true;
}

void SkillGaugeOne::ResetGauge() {
    empty();
    ResetEffect();
}

void SkillGaugeOne::ResetHoldStart() const {
    // No fade-out is queued here, so the flash stays lit until ResetHoldEnd settles it.
    stopFlash();
    tween::scaleY(hatudouEfectSR->node(), kHeldFlash, 0.2f).ease(engine::Ease::OutBack);
    tween::tint(*hatudouEfectSR, kFlash, 0.2f);
}

void SkillGaugeOne::ResetHoldEnd() {
    empty();
    settleFlash(0.4f);
}

void SkillGaugeOne::ResetEffect() const {
    hatudouEfectSR->color = kFlash;
    TransformExtension::SetScaleY(hatudouEfectSR->node(), kFiringFlash);
    settleFlash(0.42f);
}

void SkillGaugeOne::GameOverAnimeStart(float time) const {
    stopFlash();
    for (engine::Image* image : {gaugeSR, backGaugeSR, hatudouEfectSR})
        tween::fade(*image, 0, time);
}

std::string SkillGaugeOne::ToString() const {
    return "[" + engine::toText(gaugeNum) + "/" + engine::toText(gaugeNumMax) + "]";
}

// It starts a little below empty, so that skills of one interval drift apart.
void SkillGaugeOne::empty() {
    set(-0.01f - 0.025f * engine::random().value());
    // The gauge starts between 1 and 3.5 percent below zero, which for 10 seconds is 0.1 to 0.35
    // seconds more to wait. With the mark off, it can report being full again.
    oneMax = false;
}

// Colour tweens belong to the image and scale tweens to its node, so stopping one would leave the
// other running.
void SkillGaugeOne::stopFlash() const {
    tween::kill(*hatudouEfectSR);
    tween::kill(hatudouEfectSR->node());
}

void SkillGaugeOne::settleFlash(float seconds) const {
    stopFlash();
    tween::scaleY(hatudouEfectSR->node(), kRestingFlash, seconds);
    tween::fade(*hatudouEfectSR, 0, seconds);
}
