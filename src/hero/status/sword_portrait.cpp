#include "hero/status/sword_portrait.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr float kWaitSeconds = 0.5f;
constexpr float kGrowSeconds = 2;
constexpr float kGlowSeconds = 0.8f;
constexpr std::array kGlowPeaks{0.75f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f};

void glow(engine::Image& light, float peak) {
    engine::Random& random = engine::cosmeticRandom();
    const float rise = kGlowSeconds + random.value() * 0.4f;
    const float fall = kGlowSeconds + random.value() * 0.3f;
    const float delay = random.value() * 0.3f;
    tween::kill(light);
    light.color.a = 0;
    tween::fade(light, peak, rise).ease(Ease::InOutSine).delay(delay).onComplete([&light, fall] {
        tween::fade(light, 0, fall).ease(Ease::InBack);
    });
}

} // namespace

void SwordPortrait::SetSordScaleAnime(float size) {
    setSordScaleAnimeSize = size;
    tween::after(*this, kWaitSeconds, [this] { grow(); }).realTime();
}

void SwordPortrait::grow() {
    tween::kill(*sordTF);
    grownFrom = sordTF->scale().y;
    grownTo = setSordScaleAnimeSize;
    tween::scale(*sordTF, setSordScaleAnimeSize, kGrowSeconds).ease(Ease::OutBack);
    for (std::size_t i = 0; i < sordTFLith.size(); ++i)
        glow(*sordTFLith[i], kGlowPeaks[i]);
}

// A growing sword overshoots the size that it ends at, and should not make the two draw back for that moment;
// a shrinking one fits as it is until it is down to its end.
void SwordPortrait::onAfterFrame() {
    const float shown = std::max(grownTo, std::min(sordTF->scale().y, grownFrom));
    const float height = sordTF->size().y * shown;
    node().setScale(height > room ? room / height : 1);
}
