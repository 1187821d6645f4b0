/*
 * Runs the warning as one tween sequence over the stripes, the title, the alpha of the whole
 * banner and the wash on the field. Init brings everything to rest, and WarningStart kills a
 * running sequence before it builds a new one. Both Init and the end of the sequence go through
 * stop, which hides banner and wash together.
 */
#include "combat/effects/banners/boss_warning.h"

#include "data/localize.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "shell/util/colors.h"
#include "shell/widgets/text_label.h"

using engine::Ease;
namespace tween = engine::tween;

namespace {

constexpr engine::Color kResting = QVRColor::cB0B0B000;
constexpr engine::Color kAlarm = QVRColor::cF0B0B050;

// Seconds.
constexpr float kStripeGap = 0.08f;
constexpr float kFade = 0.7f;
// Each fade of the banner ends before the next begins: the dip runs from 1.25 to 1.95, the second
// pulse from 2.1 to 2.8, and the last fade from 2.95 to 3.65. Closer times would let two tweens
// drive one alpha.
constexpr float kFirstDip = 1.25f;
constexpr float kSecondPulse = 2.1f;
constexpr float kLastFade = 2.95f;

} // namespace

void WarningTextAnime::stop() {
    sequence.kill();
    node().setActive(false);
    zenmenFilter->setEnabled(false);
}

void WarningTextAnime::Init() {
    stop();
    zenmenFilter->color = kResting;
    const bool spaced = L::EqualContry(L::E::KO, L::E::ZHCN, L::E::ZHTW);
    title->setText((spaced ? "<cspace=0.5em>" : "") + L::Main("WARNING"));
}

void WarningTextAnime::WarningStart() {
    sequence.kill();
    node().setActive(true);
    zenmenFilter->setEnabled(true);
    // A finished run leaves the group faded out, and a replay would stay unseen until the second
    // pulse.
    canvasGroup->alpha = 1;
    title->color.a = 0;

    sequence = tween::sequence(*this);
    for (std::size_t i = 0; i < stripes.size(); ++i) {
        stripes[i]->color.a = 0;
        sequence.insert(kStripeGap * static_cast<float>(i), tween::fade(*stripes[i], 1, 0.4f));
    }
    // The banner goes off at 3.65 seconds, but the wash fades on until 2.95 + 1.4 = 4.35, when the
    // sequence completes.
    sequence.insert(0.1f, tween::tint(*zenmenFilter, kAlarm, 0.5f).ease(Ease::InCubic))
        .insert(0.4f, tween::fade(*title, 1, kFade))
        .insert(kFirstDip, tween::fade(*zenmenFilter, 0.5f, 0.75f).ease(Ease::InCubic))
        .insert(kFirstDip, tween::fade(*canvasGroup, 0, kFade).ease(Ease::InCubic))
        .insert(kSecondPulse, tween::fade(*canvasGroup, 1, kFade))
        .insert(kSecondPulse, tween::fade(*zenmenFilter, 1, 0.6f))
        .insert(kLastFade, tween::tint(*zenmenFilter, kResting, 1.4f).ease(Ease::InCubic))
        .insert(kLastFade, tween::fade(*canvasGroup, 0, kFade).ease(Ease::InCubic))
        .insertCall(kLastFade + kFade, [this] { node().setActive(false); })
        .onComplete([this] { stop(); });
}
