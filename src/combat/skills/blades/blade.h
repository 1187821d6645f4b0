// What falling swords, knives and arrows share. At a rotation of 0 each of them points down.
#pragma once

#include "combat/skills/skill_object.h"

namespace skill {

// The length of a blade that lies along the diagonal of a square picture.
float bladeLength(const engine::Sprite& picture);
// The rotation that points a blade along an angle in radians.
float bladeRotation(float radians);
// Somewhere in the front half of the skills' band, so that a volley is not drawn in its pool's order.
int anyBladeOrder();

// The two edges of a blade in flight. They lie along the way that it has come since its last test.
class BladeEdges {
public:
    // Moves them. False, with nothing changed, when no enemy can be within `reach` of the centre.
    bool moveTo(engine::Vec2 center, float reach);
    bool touch(const EnemyOneMana& enemy) const;
    // Both in one: the first living enemy touched, or null.
    EnemyOneMana* firstTouched(engine::Vec2 center, float reach);

    // Half the length and half the width.
    float hit_h = 0;
    float hit_w = 0;

private:
    engine::Vec2 parent{};
    std::array<Line, 2> edges_;
};

} // namespace skill

template <class T>
class Blade : public SkillObject<T> {
protected:
    static constexpr float kEndingSeconds = 0.2f;

    void beginFlight(engine::Vec2 start, engine::Vec2 target) {
        this->begin(start);
        this->TF.setScale(0);
        firstPos = start;
        targetPos = target;
        isHitOK = isMove = isEndAnime = false;
        timingTime = moveTime = 0;
    }

    // At the end of its path, unless it is ending already.
    void fadeOut() {
        if (!std::exchange(isEndAnime, true)) this->fadeAndEnd(kEndingSeconds, engine::Ease::InExpo);
    }

    // After its last hit it turns red and shrinks away.
    void spend() {
        isHitOK = false;
        isEndAnime = true;
        skill::stopTweens(this->TF);
        this->sr->color = {1, 0.1f, 0.1f, this->sr->color.a};
        engine::tween::fade(*this->sr, 0, kEndingSeconds);
        this->endAfter(engine::tween::scale(this->TF, 0.2f, kEndingSeconds).ease(engine::Ease::InSine));
    }

    skill::BladeEdges edges;
    engine::Vec2 firstPos{};
    engine::Vec2 targetPos{};
    bool isHitOK = false;
    bool isMove = false;
    bool isEndAnime = false;
    // The seconds since it was placed, those in flight, and the length of the flight.
    float timingTime = 0;
    float moveTime = 0;
    float moveTimeM = 0;
};
