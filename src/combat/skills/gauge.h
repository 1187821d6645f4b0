// One bar of the hero's column of gauges. It counts seconds up to its length and never past it.
#pragma once

#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
struct Sprite;
} // namespace engine
class GlyphTextCvsW;

class SkillGaugeOne : public engine::Component {
public:
    // Where the caption stands when there is no icon before it.
    static constexpr float kCaptionXAlone = 29;

    // Shows it, somewhere between empty and three quarters full. `ico` may be null, and is ignored by a gauge
    // with no icon.
    void init(float seconds, std::string_view labelStr, const engine::Sprite* ico);

    // Sets the fill to a share of the whole, and adds seconds or a share.
    void set(float w);
    void AddTime(float t);
    void AddPer(float p) { AddTime(gaugeNumMax * p); }
    bool IsGaugeOK() const { return gaugeNum >= gaugeNumMax; }

    // Takes note that it is full: a tap skill's gauge is held, any other emptied. False while it is held.
    bool GaugeMaxFunc_isOK(bool isTapSkill);
    // Empties it with a flash.
    void ResetGauge();
    // It lights up while a tap skill waits, and empties when that is used.
    void ResetHoldStart() const;
    void ResetHoldEnd();
    // Only flashes.
    void ResetEffect() const;
    // Fades all but its caption and icon.
    void GameOverAnimeStart(float time) const;

    std::string ToString() const;

    // The width at which its caption shows at full size; and a new width, with the left edge kept.
    float fullCaptionWidth() const;
    void setWidth(float width) const;

    GlyphTextCvsW* label = nullptr;
    // Only a skill's gauge has one.
    engine::Image* icoImage = nullptr;
    engine::Image* gaugeSR = nullptr;
    engine::Image* backGaugeSR = nullptr;
    // The flash of firing (hatudou).
    engine::Image* hatudouEfectSR = nullptr;

private:
    void empty();
    void stopFlash() const;
    void settleFlash(float seconds) const;

    float gaugeNum = 0;
    float gaugeNumMax = 1;
    bool oneMax = false; // full and held
};
