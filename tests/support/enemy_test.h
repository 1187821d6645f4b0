// The fixture for tests of the enemies: the real battle screen with the guarded sword in the middle of an
// empty field, at a level that adjusts nothing. The pool and the attacks are stepped, but nothing spawns.
#pragma once

#include "battle/battle_screen.h"
#include "battle/difficulty.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/enemies/shots/attack_scheduler.h"
#include "battle/field_geometry.h"
#include "battle/modes/dispatcher.h"
#include "battle/modes/drivers.h"
#include "battle/modes/slime_arena.h"
#include "battle/staging/common_staging.h"
#include "combat/hero/hero.h"
#include "data/constants.h"
#include "data/enemies/enemy_instance.h"
#include "data/enemies/enemy_record.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "support/game_test.h"

#include <deque>

class EnemyTest : public GameTest {
protected:
    static constexpr float kGround = Config::gameGamenZimenY;
    // Movement codes of no pattern, which leave an enemy where it is.
    static constexpr int kStands = 10000;
    static constexpr int kHovers = 510000;

    EnemyTest() {
        BattleSceneMana::inst->SceneFeadNow(TConst::Tougizyou_Slime_MapInfoUID);
        arena().node().get<BattleUpdateMana>()->setEnabled(false);
        arena().node().add<Stepper>();
        arena().HP = arena().HPM = 1e6;
        pool().AllForceActiveOFF();

        Config::setKyoukaiLine(1);
        Config::SetMapSordPos_x(0.5f);
        BattleAnimeMana_CommonType::inst->BattleInit_BattleAnimeMana_Common();
        BattleAnimeMana_CommonType::SetEnemyAndPlayer_UpdPause(false);
        StatBattleDataMana::SetLV(50, 100, arena().HPM);
        MyMana::inst->battleInit();
        // So that the tests of chances do not depend on how much start-up has drawn.
        engine::random() = engine::Random(1);
    }

    static EnemyMana_CommonType& pool() { return *EnemyMana_CommonType::inst; }
    static MainBattleMana_SlimeTougizyouType& arena() { return *MainBattleMana_SlimeTougizyouType::inst; }

    // A kind with 100 hit points and an attack of 50, which shoots if it is given an attack code.
    const EnemyData_DatabaseOne& kindOf(int attackCode = 0, const char* picture = "enemies/slime") {
        DO_Excel_Enemy::Param row;
        row.SP = picture;
        row.HP = row.SPEED = 100;
        row.ATK = 50;
        row.NK = 1;
        row.AT = attackCode;
        row.USE = attackCode > 0 ? 2 : 1;
        return kinds_.emplace_back(row, 0);
    }
    EnemyData_OnPlayerData& recordOf(int moveCode, const EnemyData_DatabaseOne& kind) {
        EnemyData_OnPlayerData& record = records_.emplace_back();
        record.baseData = &kind;
        record.set_lv_speed_x(1);
        record.setMoveType(moveCode);
        record.randomOtherParameterEnemyMove = 0.5f;
        return record;
    }
    EnemyData_OnPlayerData& recordOf(int moveCode) { return recordOf(moveCode, kindOf()); }

    // In play, and still to be placed.
    static EnemyOneMana& take(EnemyData_OnPlayerData& record) {
        EnemyOneMana& enemy = *pool().GetEneFromPool();
        pool().SetEnemyActiveAndLifeList(enemy, record);
        return enemy;
    }
    static EnemyOneMana& spawn(EnemyData_OnPlayerData& record, engine::Vec2 feet) {
        EnemyOneMana& enemy = take(record);
        enemy.TF.setPosition(feet);
        enemy.SetInitData();
        return enemy;
    }
    // One enemy alone, with no frame and so no contacts.
    static void step(EnemyOneMana& enemy, int fixedSteps = 1) {
        for (int i = 0; i < fixedSteps; ++i) {
            enemy.UPD(engine::kFixedStep);
            enemy.FUPD(engine::kFixedStep);
        }
    }

    drive::Session& game = startOnMap("second-run");

private:
    struct Stepper : engine::Component {
        void onFrame() override {
            pool().UPD_CommonParent(engine::deltaTime());
            EnemyAttackMana::inst->UPD();
        }
        void onFixedStep() override { pool().FUPD_CommonParent(engine::kFixedStep); }
    };

    std::deque<EnemyData_DatabaseOne> kinds_;
    std::deque<EnemyData_OnPlayerData> records_;
};
