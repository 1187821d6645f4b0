/*
 * Shows hit numbers from a table of slots that are filled on first use and then reused.
 * OnDamegeText picks a slot or drops the number, and SetCount lays out the digits and restarts the
 * number's clock. From then on onFrame steps it through UPD until it switches itself off. Graphics
 * quality sets the number of slots and the crowding distance once, on creation.
 */
#include "combat/effects/damage_numbers.h"

#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "shell/camera/screen_fitting.h"

#include <algorithm>

using engine::Color;
using engine::Vec2;

namespace {

struct Look {
    Color color;
    bool secondGlyphs;
    bool wide;
    float speed;
    float extraScale;
};

// By kind.
constexpr Look kLooks[] = {
    {{1, 1, 1, 1}, false, false, 1, 0},       {{1, 0.3f, 0.35f, 1}, false, false, 1, 0.2f},
    {{1, 1, 1, 1}, true, true, 0.55f, 0},     {{0.9f, 0.4f, 0.2f, 1}, false, true, 0.55f, 1.5f},
    {{0, 0.8f, 1, 1}, false, false, 1, 0.2f},
};

// By graphics quality.
constexpr struct {
    std::size_t slots;
    float crowdingDistance;
} kLimits[] = {{50, 12}, {45, 13}, {40, 14}};

// With this many showing, numbers that come close together are dropped.
constexpr std::size_t kUncrowded = 10;

// The first steps of a number: what is added to its scale, and how far it may jump sideways.
constexpr struct {
    float scale;
    float jitter;
} kPop[] = {{1.4f, 5}, {1.15f, 2}, {1, 0}};

// This has ten digits, as many as kMostDigits, so no digit lacks a renderer.
constexpr double kLargestShown = 9'999'999'999;
constexpr float kShortestStep = 0.005f;
constexpr float kRiseSpeed = 23;

float advanceOf(int digit, bool wide) {
    return (digit == 1 ? 7.5f : 9.5f) + (wide ? 3 : 0);
}

} // namespace

// Call it after SetCount, which clears the target. UPD adds only what the target has moved since
// this call, so the number keeps its own starting place.
void DamegeText::setTrackTF(engine::Node* target) {
    trackTF = target;
    if (target) trackFirst_ = target->worldPosition();
}

void DamegeText::SetCount(double t, Glyphs num, Color c, bool wide, float speed, float extraScale) {
    const std::vector<int>& digits = L::TaniA(t > 0 ? std::min(t, kLargestShown) : 0);
    len = static_cast<int>(digits.size());
    const auto length = static_cast<float>(len);
    first_ = node().position() - Vec2{5 * length, 0};

    // A long number starts as a staircase, its lowest digit lowest.
    const float stair = len >= 3 ? 3.5f - 0.3f * length : 0;
    // The digits are placed from right to left. For 120, x starts at 36 and the 0, 2 and 1 land at
    // 26.5, 17 and 9.5; with a stair of 2.6 their heights are -5.2, -2.6 and 0.
    float x = 12 * length;
    for (std::size_t i = 0; i < num19SR.size(); ++i) {
        engine::SpriteRenderer& glyph = *num19SR[i];
        glyph.setEnabled(i < digits.size());
        if (i >= digits.size()) continue;
        x -= advanceOf(digits[i], wide);
        glyph.node().setPosition({x, -stair * (length - 1 - static_cast<float>(i))});
        glyph.sprite = num[static_cast<std::size_t>(digits[i])];
        glyph.color = c;
    }

    scale = extraScale;
    updBaisoku = speed;
    trackTF = nullptr;
    time = updTime = 0;
    uptTimes = 0;
    on = true;
    node().setPosition(first_);
    node().setScale(scale + kPop[0].scale);
}

void DamegeText::UPD() {
    updTime += engine::deltaTime() * updBaisoku;
    // Very short frames are gathered into one step, so the three steps of the pop do not rush by
    // at a high frame rate.
    if (updTime <= kShortestStep) return;
    time += updTime;
    // This is reached at about 0.47 on the number's own clock; at a speed of 0.55 that takes about
    // 0.86 seconds.
    if (1 - 9.5f * time * time * time <= 0) {
        for (engine::SpriteRenderer* glyph : num19SR)
            glyph->setEnabled(false);
        on = false;
        return;
    }

    Vec2 offset{pop(), time * kRiseSpeed};
    if (trackTF) offset += trackTF->worldPosition() - trackFirst_;
    node().setPosition(first_ + offset);
    // It needs the scale that pop has just set and the time of this step, so updTime is cleared
    // only afterwards.
    settleDigits();
    updTime = 0;
}

// Gives this step's jump sideways.
float DamegeText::pop() {
    if (uptTimes >= std::size(kPop)) return 0;
    // With an extra scale of 0.2 the steps give 1.6, 1.35 and 1.2, and the last one stays.
    const auto [swell, jitter] = kPop[uptTimes++];
    node().setScale(scale + swell);
    return jitter > 0 ? engine::cosmeticRandom().range(-jitter, jitter) : 0;
}

void DamegeText::settleDigits() {
    const float size = node().scale().y;
    if (size <= 0) return;
    // The highest digit is left out, as it starts at height 0. Lower digits climb faster because
    // they have further to go, and one that overshoots is put back to 0 on the next step. Dividing
    // by the scale keeps the climb equally fast on screen at any size.
    for (int i = 0; i < len - 1; ++i) {
        engine::Node& digit = num19SR[static_cast<std::size_t>(i)]->node();
        const Vec2 place = digit.position();
        const float climb = updTime * static_cast<float>(len - i) * 5 / size;
        digit.setPosition({place.x, place.y < 0 ? place.y + climb : 0});
    }
}

void EffectNumMana::onCreate() {
    const auto [slots, crowdingDistance] = kLimits[std::clamp(ScreenMana::Quality, 0, 2)];
    damageTextObjC.assign(slots, nullptr);
    DistanceLen = crowdingDistance;
}

void EffectNumMana::onFrame() {
    for (DamegeText* number : damageTextObjC) {
        if (number && number->isShowing()) number->UPD();
    }
}

DamegeText* EffectNumMana::freeSlot(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (!damageTextObjC[i]) damageTextObjC[i] = &PNum1.make();
        if (!damageTextObjC[i]->isShowing()) return damageTextObjC[i];
    }
    return nullptr;
}

DamegeText* EffectNumMana::OnDamegeText(double damege, Vec2 v, int syu, float scale, float updBaisoku) {
    if (syu < 0 || syu >= std::ssize(kLooks)) return nullptr;

    bool crowded = false;
    if (syu == kPlain || syu == kDamage) {
        Vec2& recent = textVtS[static_cast<std::size_t>(syu)];
        // The average moves halfway to the new place, so the distance tested is half the old one.
        // With a limit of 12, a hit 20 away from the old average leaves 10 and counts as crowded.
        recent = 0.5f * recent + 0.5f * v;
        crowded = engine::length(recent - v) < DistanceLen;
    }

    // The first ten slots take a number however close it is. Beyond them a crowded one is dropped,
    // while the other kinds never count as crowded.
    DamegeText* number = freeSlot(0, kUncrowded);
    if (!number && crowded) return nullptr;
    if (!number) number = freeSlot(kUncrowded, damageTextObjC.size());
    // With all slots busy, the new number takes over one of the first ten, which freeSlot has
    // filled by now.
    if (!number)
        number = damageTextObjC[static_cast<std::size_t>(engine::cosmeticRandom().range(0, 11)) % kUncrowded];

    // The place must be set first, since SetCount reads it as the number's starting point.
    number->node().setWorldPosition(v);
    OnDamegeText2(*number, damege, syu, scale, updBaisoku);
    return number;
}

void EffectNumMana::OnDamegeText2(DamegeText& t, double damege, int syu, float scale,
                                  float updBaisoku) const {
    const Look& look = kLooks[syu];
    // SetCount wants what goes on top of 1, hence the - 1: a kHuge number asked for at scale 1
    // passes 1.5 and settles at 2.5.
    t.SetCount(damege, look.secondGlyphs ? num2 : num1, look.color, look.wide,
               syu == kPlain ? updBaisoku : look.speed, scale - 1 + look.extraScale);
}
