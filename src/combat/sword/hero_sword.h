// The hero's sword. It hovers beside him between attacks, and grows and shrinks with awakening.
#pragma once

#include "combat/sword/sword.h"

#include <optional>

class AttackRangeColider;

// Eases the sword toward a bobbing point beside the hero, which depends on how he last attacked.
class MySordMoveMana {
public:
    void BattleInit(float muki);
    void AtkStart(AttackMode atkType, bool isAuto);
    void AtkEnd(float muki);
    void FUPD(engine::Node& sword, engine::Vec2 hero);

private:
    bool following_ = false;
    std::optional<AttackMode> LastAtkType;
    bool isAutoAttack = false;
    float followTime = 0;
    engine::Vec2 targeOffSet;
};

class MySordMana : public Sword {
public:
    void BattleInit();
    // Sets the size at once, with the hit window's.
    void SordInit(float size);
    // Grows or shrinks in about half a second. The hit window takes the new size at the end.
    void SordReInit(float start, float end);
    void UPD();
    void FUPD();

    void setMuki(float muki) override;
    void MoveAttackStart(AttackMode type, bool isAutoAttack) override;
    void MoveAttackEnd() override;

    const engine::Node* hero = nullptr;
    AttackRangeColider* attackRangeColider = nullptr;

private:
    void setScale(float size);

    MySordMoveMana _MySordMoveMana;
    float xyScale = 1; // the size that it has, or is on its way to
    bool isScaleAnimeNow = false;
    float scaleAnimeTime = 0;
    float firstAnimeXYScale = 1;
};
