/*
 * Restarts the toast for each message: the text is set first because the body is sized from it,
 * then the fades and the rise begin anew.
 */
#include "shell/windows/toast.h"

#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "shell/util/transform_extension.h"
#include "shell/widgets/text_label.h"

#include <algorithm>

namespace {

constexpr float kStartY = 290;
constexpr float kEndY = 350;
constexpr float kRiseSeconds = 2;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kFadeOutDelay = 1.75f;
constexpr float kNarrowest = 280;
constexpr float kWidest = 840;

} // namespace

void SimpleMessagePop::Open(std::string_view main) {
    namespace tween = engine::tween;
    textGTX->setText(main);
    fitToText();

    // Without this, the fade-out still waiting from an earlier message would hide the new one.
    tween::kill(*cg);
    tween::fade(*cg, 1, kFadeInSeconds);

    tween::kill(*moveRTF);
    TransformExtension::setLocalY(*moveRTF, kStartY);
    tween::moveY(*moveRTF, kEndY, kRiseSeconds).ease(engine::Ease::OutCubic);

    // Runs from 1.75 s to 2.25 s, so it begins before the 2 s rise ends.
    tween::fade(*cg, 0, kFadeOutSeconds).delay(kFadeOutDelay);
}

void SimpleMessagePop::fitToText() {
    // A label stretched inside the body has a negative size delta; negated, it is the space around
    // the text.
    const engine::Vec2 padding = -textGTX->node().sizeDelta();
    // The extra unit keeps rounding from wrapping or shrinking the text.
    TransformExtension::SetW(*moveRTF,
                             std::clamp(textGTX->preferredWidth() + padding.x + 1, kNarrowest, kWidest));
    TransformExtension::SetH(*moveRTF, textGTX->preferredHeight() + padding.y + 1);
}
