// The hero on the battle field. The battle's driver steps him through this root, which steps his parts.
// His node's position is the point between his feet.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class RibbonTrail;
class SpriteRenderer;
} // namespace engine
class MyAnimeMana;
class MyAura;
class MyMoveMana;
class MyShadowSordMana;
class MySordMana;

class MyMana : public engine::Component {
public:
    static inline MyMana* inst = nullptr;

    MyMana() { inst = this; }
    ~MyMana() override { inst = nullptr; }

    // The point at a share of his height: 0 is his feet and 1 the top of his head.
    static engine::Vec2 GetPos(float myH_s);

    // Stands him beside the guarded sword, which must be in its place.
    void battleInit();
    void UPD();
    void FUPD() const;
    void BattleSceneEnd() const;

    // Awakening (kakusei) makes him faster, and his sword larger and red.
    void KakuseiSTART() const;
    void KakuseiEND() const;

    MyAnimeMana* myAnimeMana = nullptr;
    MyMoveMana* myMoveMana = nullptr;
    MyShadowSordMana* _MyShadowSordMana = nullptr;
    MySordMana* mySordMana = nullptr;
    MyAura* myAura = nullptr;
    // Laid over him while he is awakened.
    engine::SpriteRenderer* meSR = nullptr;
    // The afterimages (zanzou) that he leaves when he moves sideways, and up or down.
    engine::RibbonTrail* zanzouXTrail = nullptr;
    engine::RibbonTrail* zanzouYTrail = nullptr;

private:
    void jitterAfterimages();

    float zanzou1Time = 0;
};
