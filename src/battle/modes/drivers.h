// The battle's loop. Its actors have no callbacks of their own: a driver on each mode's node steps them in a
// fixed order, and each of them tests the pause for itself.
#pragma once

#include "engine/scene/component.h"

class EnemyDamageEffectMana;
class MainBattleMana_NormalType;
class MainBattleMana_SlimeTougizyouType;
class MapSordObj;

// Steps the hero and the stage. That is all there is in the player-versus-player arena.
class BattleDriver : public engine::Component {
public:
    BattleDriver(EnemyDamageEffectMana& hitBursts, MapSordObj& guardedSword)
        : hitBursts_(hitBursts), guardedSword_(guardedSword) {}

    void onFrame() override;
    void onFixedStep() override;

protected:
    virtual void stepMode() {}
    virtual void stepEnemies() {}
    virtual void moveEnemies() {}
    virtual bool hasEnemies() const { return false; }

private:
    EnemyDamageEffectMana& hitBursts_;
    MapSordObj& guardedSword_;
};

// Also steps a mode and the enemies that its spawner brings.
template <class Mode>
class DefenceDriver : public BattleDriver {
public:
    DefenceDriver(Mode& mode, EnemyDamageEffectMana& hitBursts)
        : BattleDriver(hitBursts, *mode.mapSordObj), mode_(mode) {}

private:
    void stepMode() override { mode_.UPD(); }
    void stepEnemies() override { mode_._EnemyMana->UPD(); }
    void moveEnemies() override { mode_._EnemyMana->FUPD(); }
    bool hasEnemies() const override { return true; }

    Mode& mode_;
};

using BattleUpdateMana_NormalType = DefenceDriver<MainBattleMana_NormalType>;
using BattleUpdateMana_SlimeTougizyouType = DefenceDriver<MainBattleMana_SlimeTougizyouType>;
using BattleUpdateMana_PvPTougizyouType = BattleDriver;
