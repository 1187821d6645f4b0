// What gives an enemy's picture life: its sway, the stretch and squash of a jump, the pale flash of a hit, a
// boss's outline, the ring that wears away as it blocks knock-backs, and the one that shows it resisting
// them.
#pragma once

#include "engine/render/sprite_renderer.h"

class EnemyData_OnPlayerData;
class EnemyOneMana;

class EnemyOneMana_SrAnime {
public:
    // Dresses the enemy for a new life, with a ring if it blocks.
    void SetInitData(EnemyOneMana& one, const EnemyData_OnPlayerData& data, int blocks);
    void UPD(float deltaTime);

    // How strongly it sways (huruhuru).
    void SetHuruHuru_s(float t) { huruhuru_s = t; }
    void takeOff() { animeHTimeUP = 0; }
    void land() { animeHTimeDOWN = 0; }
    // Flashes.
    void AttackColorAnime();
    // Draws it over the other enemies while it attacks.
    void EneAtkSkillStart();
    void EneAtkSkillEnd();
    // Tints it red as far as its wind-up has gone, from 0 to 1.
    void redden(float share);
    // Turns black as it dies.
    void blacken(float seconds);

    // The ring takes a knock-back, breaks under its last one, or goes with the enemy.
    void SetKnockBack();
    void BlockBrokeAnime();
    void Dead();
    // Shows how much of a knock-back was resisted, from a half up.
    void NKRenzokuProtect(float power_s);

    // How worn a ring with so many blocks left looks, from 1 (whole) to 6; -1 for an endless block.
    static int GetCID(int bTimes, int blockNKTimesM);

private:
    void raiseBlockRing(engine::Node& enemy);
    float ringScale(const engine::Sprite& ring) const;
    void setOrder(int order);
    void fadeFlash(float deltaTime);
    void sway(float deltaTime);
    void stretchAndSquash(float deltaTime);
    void turnBlockRing(float deltaTime);
    void showWear(int level);
    void burstBlockRing(float growth);

    engine::SpriteRenderer* sr = nullptr;
    int thisEneSrOrder = 0;

    // The ring and its fading copy are made when first needed.
    engine::SpriteRenderer* srBlockOutLine = nullptr;
    engine::SpriteRenderer* srBlockOutLine2 = nullptr;
    engine::SpriteRenderer* srBlockOutLine_RenzokuAtkProtect = nullptr;
    bool onBlockSr = false;
    int blockNKTimes = 0;
    int blockNKTimesM = 0;
    int tID = -1; // the wear that it shows
    float srBlockOutLineScaleFloat = 1;
    float srBlockOutLineTime = 0;
    float srBlockOutLineRotaMuki = 1;

    float huruhuru_s = 1;
    float animeHuraHuraTime = 0;
    float animeHuraHuraTimeInterval = 0;
    // The stretch and the squash run from 0 to 1.
    float animeHTimeUP = 1;
    float animeHTimeDOWN = 1;
    float animeHScaleBase = 1;
    float attackColorAnimeTime = 0;
    int attackColorAnimeTimes = -1; // steps left; below 0 when it does not flash
    engine::Color ownColor_;        // the colour of this enemy's kind
    bool isDying_ = false;
};
