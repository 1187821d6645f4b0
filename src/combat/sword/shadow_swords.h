// The two shadow swords, which fight without input. When asked, one flies at the living enemy nearest the
// guarded sword and hits everything in a circle there; then it hovers where it struck.
#pragma once

#include "combat/sword/attack_chains.h"
#include "combat/sword/hit_window.h"
#include "combat/sword/sword.h"

#include <array>

// One shadow sword as it is seen.
class MySordMana_Shadow : public Sword {
public:
    // Puts it somewhere near a point.
    void BattleInit(engine::Vec2 home);
    void FUPD();
    float GetAttackLen() const { return attackRangeColider_shadow.getAtkLen(); }

    void MoveAttackStart(AttackMode, bool) override { hovering_ = false; }
    void MoveAttackEnd() override;

private:
    AttackRangeColider_Shadow attackRangeColider_shadow;
    bool hovering_ = false;
    float followTime = 0;
};

// One shadow sword's choice of target and its hits. Its node stays where the sword starts a battle.
class MyMoveMana_Shadow : public AttackChains {
public:
    // `num` is 0 for the first sword and 1 for the second.
    explicit MyMoveMana_Shadow(int num) : autoNum(num) { soundsAutomatic = true; }

    void battleInit();
    void UPD();
    // Asks for one attack. With no living enemy the request is dropped.
    void OnOneAuto() { isAutoOn = true; }

    MySordMana_Shadow* mySordMana_Shadow = nullptr;

private:
    bool isOwned() const;
    void PosSettingOnAuto();
    void hitEnemies() const;

    float heightOfAttacker() const override;
    float beginAttack(AttackMode mode, engine::Vec2 aim) override;
    void strike(engine::Vec2 center, AttackMode mode) override;

    int autoNum;
    bool isAutoOn = false;
    bool isHitOK = false; // a strike at hitV3 waits for its test
    engine::Vec2 hitV3;
    engine::Vec2 ttMousePos; // the last target
};

class MyShadowSordMana : public engine::Component {
public:
    // Shows those that the player owns.
    void battleInit() const;
    void UPD() const;
    void FUPD() const;
    void BattleSceneEnd() const;
    // Asks the sword 0 or 1 for one attack; it empties its gauge when the attack starts.
    void RunAutoOneAttack(int id) const;

    std::array<MyMoveMana_Shadow*, 2> shadowSordList{};
};
