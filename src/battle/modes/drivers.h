// The battle's loop. Its actors have no callbacks of their own: a driver on each mode's node steps them in a
// fixed order, and each of them tests the pause for itself.
#pragma once

#include "engine/scene/component.h"

class EnemyDamageEffectMana;
class MapSordObj;

// Steps the hero and the stage. That is all there is in the player-versus-player arena.
class BattleUpdateMana : public engine::Component {
public:
    BattleUpdateMana(EnemyDamageEffectMana& hitBursts, MapSordObj& guardedSword)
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
class BattleUpdateMana_DefenceType : public BattleUpdateMana {
public:
    BattleUpdateMana_DefenceType(Mode& mode, EnemyDamageEffectMana& hitBursts)
        : BattleUpdateMana(hitBursts, *mode.mapSordObj), mode_(mode) {}

private:
    void stepMode() override { mode_.UPD(); }
    void stepEnemies() override { mode_._EnemyMana->UPD(); }
    void moveEnemies() override { mode_._EnemyMana->FUPD(); }
    bool hasEnemies() const override { return true; }

    Mode& mode_;
};
