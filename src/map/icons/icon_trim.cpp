/*
 * Colours an icon's frame and lines from its node's state, with a gradient on the component and a
 * tint on the image. SetColor applies a state at once and SetAnimeColor moves to it. Both first
 * stop whatever is still changing, or an older tween would go on writing over the new colours. The
 * frame also has breathe, which stays idle while a change is under way.
 */
#include "map/icons/icon_trim.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/util/colors.h"

#include <cmath>

using engine::Color;
using engine::Ease;
using TENum::ChangeColorType;
namespace tween = engine::tween;

namespace {

// A frame lights up only once the fog has drawn back from it.
constexpr float kFrameDelay = 0.6f;
constexpr float kLineFadeSeconds = 0.5f;

bool isLit(ChangeColorType state) {
    return isCleared(state) || state == ChangeColorType::NotClearNotNext;
}

struct FrameColors {
    Color top;
    Color bottom;
    Color left;
};

FrameColors frameColors(ChangeColorType state, bool isTown) {
    using namespace QVRColor;
    // The order of the tests matters. Past this line the state is playable or cleared, so the next
    // line catches just the playable one, and isTown counts only for a cleared node.
    if (!isLit(state)) return {c111, c111, c111};
    if (!isCleared(state)) return {c10505, c1085085, c111};
    return isTown ? FrameColors{c111, cFF7900FF, cFFE300FF} : FrameColors{c111, cB0E5FFFF, cE5E9FFFF};
}

struct LineColors {
    Color left;
    Color right;
    Color whole;
};

LineColors lineColors(ChangeColorType state, int nextClearTimes) {
    using namespace QVRColor;
    if (!isCleared(state)) return {c111, c111, Color::grey(0.6f).withAlpha(0.6f)};
    // nextClearTimes belongs to the node at the far end: 0 gives the reddish end, 1 or more the
    // bluish start.
    if (nextClearTimes > 0) return {cACE7FFFF, c111, c111.withAlpha(0.75f)};
    return {c111, c10605, c111.withAlpha(0.7f)};
}

} // namespace

MapSelectIcoButtonOne_Huti::MapSelectIcoButtonOne_Huti(engine::Image& frame)
    : image(frame), time(engine::cosmeticRandom().range(0.0f, 100.0f)) {}

void MapSelectIcoButtonOne_Huti::SetColor(ChangeColorType state, bool isTown) {
    stopChanging();
    const FrameColors colors = frameColors(state, isTown);
    SetTBL(colors.top, colors.bottom, colors.left);
    // An unlit frame has its gradient switched off and shows the image's own colour alone.
    setEnabled(isLit(state));
    image.color = isLit(state) ? QVRColor::c11103 : QVRColor::c0001;
}

void MapSelectIcoButtonOne_Huti::SetAnimeColor(ChangeColorType state, bool isTown, float animeTime2) {
    stopChanging();
    setEnabled(true);
    // Set before the delay, so that breathe keeps off the alpha during the wait as well as the
    // fade.
    isAnimeing = true;
    // Going dark starts at once; only lighting up waits for kFrameDelay.
    if (!isLit(state)) return fadeTo(state, isTown, animeTime2);
    tween::after(*this, kFrameDelay, [=, this] { fadeTo(state, isTown, animeTime2); }).realTime();
}

void MapSelectIcoButtonOne_Huti::breathe(float seconds, bool isTown) {
    if (isAnimeing) return;
    time += seconds;
    const float target =
        isTown ? 0.6f + 0.275f * std::sin(1.95f * time) : 0.65f + 0.25f * std::sin(1.75f * time);
    // Each step covers a tenth of the gap: from alpha 1 toward 0.6 it goes to 0.96. This takes the
    // frame smoothly from the end of a fade into the wave, which spans 0.325 to 0.875 for a town
    // and 0.4 to 0.9 otherwise.
    image.color.a = engine::lerp(image.color.a, target, 0.1f);
}

void MapSelectIcoButtonOne_Huti::stopChanging() {
    tween::kill(*this);
    tween::kill(image);
    // Reset here because a stopped change can't be relied on to reach the onComplete in fadeTo,
    // and breathe would stay blocked.
    isAnimeing = false;
}

void MapSelectIcoButtonOne_Huti::fadeTo(ChangeColorType state, bool isTown, float seconds) {
    const FrameColors colors = frameColors(state, isTown);
    SetAnimeTBL(colors.top, colors.bottom, colors.left, seconds, Ease::OutBack);
    tween::tint(image, isLit(state) ? QVRColor::c111 : QVRColor::c0001, seconds)
        .ease(Ease::OutBack)
        .onComplete([this] { isAnimeing = false; });
}

void MapSelectIcoButtonOne_Line::SetColor(ChangeColorType state, int nextClearTimes) {
    begin(state);
    const LineColors colors = lineColors(state, nextClearTimes);
    SetLR(colors.left, colors.right);
    image.color = colors.whole;
}

void MapSelectIcoButtonOne_Line::SetAnimeColor(ChangeColorType state, int nextClearTimes, float animeTime1) {
    begin(state);
    const LineColors colors = lineColors(state, nextClearTimes);
    // animeTime1 sets the pace of the gradient, while the tint of the whole line takes its own
    // half second.
    SetAnimeLR(colors.left, colors.right, animeTime1, Ease::OutBack);
    tween::tint(image, colors.whole, kLineFadeSeconds);
}

void MapSelectIcoButtonOne_Line::begin(ChangeColorType state) {
    tween::kill(*this);
    tween::kill(image);
    // The gradient is on for cleared nodes alone, so a line from any other node shows just the
    // grey set as its whole colour.
    setEnabled(isCleared(state));
}
