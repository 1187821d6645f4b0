// The numbers that pop up over whatever is hit. They are pooled sprite digits: a hit lays out no text and,
// once the pool is warm, allocates nothing.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "shell/loop/pools.h"

#include <array>
#include <span>

// One number on screen. It pops, rises and ends by itself after about half a second.
class DamegeText : public engine::Component {
public:
    static constexpr int kMostDigits = 10;
    using Glyphs = std::span<const engine::Sprite* const>;

    // From now on it moves as that node does; null stops that.
    void setTrackTF(engine::Node* target);

    // Shows a value at its node's position. `speed` is of its clock, and it settles at 1 + `extraScale`.
    void SetCount(double t, Glyphs num, engine::Color c, bool wide, float speed, float extraScale);
    void UPD();
    bool isShowing() const { return on; }

    // The digits, the lowest first.
    std::array<engine::SpriteRenderer*, kMostDigits> num19SR{};

private:
    float pop();
    void settleDigits();

    bool on = false;
    float updTime = 0; // gathered since the last step
    float time = 0;
    std::size_t uptTimes = 0;
    float scale = 0;
    float updBaisoku = 1;
    int len = 0;
    engine::Vec2 first_;
    engine::Handle<engine::Node> trackTF;
    engine::Vec2 trackFirst_;
};

class EffectNumMana : public engine::Component {
public:
    // Kinds of number.
    static constexpr int kPlain = 0;
    static constexpr int kDamage = 1;
    static constexpr int kGolden = 2;
    static constexpr int kHuge = 3;
    static constexpr int kBlocked = 4;

    // Shows `damege` at a world position in the look of the kind `syu`; only kPlain takes the speed.
    // Null when it was dropped because many numbers show there already.
    DamegeText* OnDamegeText(double damege, engine::Vec2 v, int syu, float scale, float updBaisoku);

    void onCreate() override;
    void onFrame() override;

    DamegeText::Glyphs num1;
    DamegeText::Glyphs num2;
    Template<DamegeText> PNum1;

private:
    DamegeText* freeSlot(std::size_t from, std::size_t to);
    void OnDamegeText2(DamegeText& t, double damege, int syu, float scale, float updBaisoku) const;

    float DistanceLen = 0;
    std::vector<DamegeText*> damageTextObjC; // null until a slot is first used
    // Where kPlain and kDamage have been asked for of late.
    std::array<engine::Vec2, 2> textVtS{};
};
