// Turns touches into the hero's attacks. He keeps the newest touch while a swing runs, so a held finger
// attacks again and again, and a tap that outlasts its first frame strikes twice. Between attacks he falls.
// Its node is the hero's.
#pragma once

#include "combat/sword/attack_chains.h"
#include "engine/task/task.h"

class AttackRangeColider;
class EffectMapQVRParticleMana;
class MyAnimeMana;

class MyMoveMana : public AttackChains {
public:
    static inline MyMoveMana* inst = nullptr;

    MyMoveMana() { inst = this; }
    ~MyMoveMana() override { inst = nullptr; }

    void battleInit();
    void UPD();
    void FUPD();
    // Swings are faster while he is awakened.
    void KakuseiSTART_Move();
    void KakuseiEND_Move();

    // The AttackMode of his last attack, as its number.
    int lastAtkModeNum = 0;

    MyAnimeMana* myAnimeMana = nullptr;
    AttackRangeColider* attackRangeColider = nullptr;
    EffectMapQVRParticleMana* effectMapParticleMana = nullptr;

private:
    void readTouch();
    bool touchesHero() const;
    engine::Task<> ATK_TapSkill();

    float heightOfAttacker() const override;
    float beginAttack(AttackMode mode, engine::Vec2 aim) override;
    void strike(engine::Vec2 center, AttackMode mode) override;
    void showPose(Pose pose) override;
    bool isTapSkillDue() const override;
    void runTapSkill() override;

    bool buff2On = false; // a touch waits to be attacked
    // The finger that awakened him attacks nothing until it has left him: a tap lasts several frames.
    bool isAwakeningTouch_ = false;
    engine::Vec2 buff2TargetMousePos;
    float tag2Tiemr = 0; // since the waiting touch's cursor was placed
    float airTime = 0;
};
