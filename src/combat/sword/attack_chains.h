// The three attacks, as the hero and the shadow swords share them. Each is one timeline that throws the
// sword at the target, strikes and recovers, and takes longer the farther the sword has to fly.
// Its node is the attacker's, who is carried to the target unless the attack is automatic.
#pragma once

#include "combat/sword/attack_mode.h"
#include "engine/tween/tween.h"

class Sword;

class AttackChains : public engine::Component {
public:
    // The nearest point to `aim` that can be attacked: between the boundaries, and not under the ground.
    static engine::Vec2 withinField(engine::Vec2 aim);

    // Attacks `tMousePos_hosei`, a point within the field, facing the point that was aimed at.
    void moveStart_selectATK_atkStart(engine::Vec2 tMousePos_hosei, engine::Vec2 tMousePos, bool isAuto);
    void Auto_MoveStart_selectATK_atkStart(engine::Vec2 tMousePos_hosei, engine::Vec2 tMousePos) {
        moveStart_selectATK_atkStart(tMousePos_hosei, tMousePos, true);
    }
    AttackMode getAtkModeNum(engine::Vec2 target) const;
    bool isAttackOn() const { return isMoveAttackOn; }

    // What is left of a running attack does nothing.
    void BattleSceneEnd() { isBattleDisabled = true; }

    Sword* sword = nullptr;

protected:
    enum class Pose { Leap, Strike };

    // Drops whatever the last battle left running.
    void resetChains();
    // Takes the pace from the hero's stats, with these factors on a swing's time and on its least time.
    void setPace(float swingFactor, float shortestFactor);
    void endAttack();

    virtual float heightOfAttacker() const = 0;
    // Gives the facing.
    virtual float beginAttack(AttackMode mode, engine::Vec2 aim) = 0;
    virtual void strike(engine::Vec2 center, AttackMode mode) = 0;
    virtual void showPose(Pose) {}
    // A tap skill takes the place of the strike, and has to end the attack itself.
    virtual bool isTapSkillDue() const { return false; }
    virtual void runTapSkill() {}

    // A shadow sword's swings have their own, quieter sounds.
    bool soundsAutomatic = false;
    engine::Vec2 MyMoveEndPos;

private:
    using Step = void (AttackChains::*)();

    float swingSeconds(float shortestShare) const;
    void carryAttacker(float seconds, engine::Ease ease);
    void at(float seconds, Step step);
    void slash(AttackMode mode, engine::Vec2 center);

    void atk0Func();
    void ATK0_MoveComp1();
    void ATK0_MoveComp2();
    void ATK0_MoveEnd();

    void atk1Func();
    void ATK1_MoveComp1();
    void ATK1_MoveComp2();
    void ATK1_MoveEnd();

    void atk2Func();
    void ATK2_MoveComp2();
    void ATK2_MoveComp2_2();
    void ATK2_MoveEnd();

    engine::Sequence timeline_;
    bool isMoveAttackOn = false;
    bool isAutoAttack = false;
    bool isBattleDisabled = false;
    float LastMyMuki = 1;
    float speed1 = 1; // the factor on a swing's time
    float minSpeedAtkInterval = 0;
};
