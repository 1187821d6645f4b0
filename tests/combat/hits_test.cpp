/*
 * Sets the hero's swings, shadow swords and skill hits against enemies placed at chosen distances,
 * and measures the life each one loses. A test changes the shared stats first, places its enemies,
 * starts an attack by a tap or a direct call, and lets game time run before it reads the damage.
 * Distances are picked close to the edge of a reach, so that a changed radius shows. The battle
 * singletons also keep a running total of normal damage, which tells sword hits from skill hits.
 */
#include "battle/enemies/enemy_pool.h"
#include "battle/modes/dispatcher.h"
#include "combat/hits.h"
#include "combat/sword/shadow_swords.h"
#include "data/enemies/enemy_catalog.h"
#include "data/enemies/enemy_instance.h"
#include "engine/core/clock.h"
#include "support/hero_test.h"

#include <deque>

using engine::Vec2;

namespace {

// The duel arena does not step enemies by itself.
struct EnemyStepper : engine::Component {
    void onFrame() override { EnemyMana_CommonType::inst->UPD_CommonParent(engine::deltaTime()); }
};

class HitsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        hero().add<EnemyStepper>();
        // With these two numbers a plain hit deals about 100 and a critical one about 300, the
        // figures that the tests below expect.
        stats().atk = 100;
        stats().criticalATK_s = 3;
    }

    // A small slime that hardly moves and outlasts any hit.
    EnemyOneMana& addEnemy(float x) {
        // A deque does not move its elements when it grows at the end, so a record handed to the
        // pool keeps its address while later enemies are added.
        EnemyData_OnPlayerData& record = records_.emplace_back();
        record.baseData = EnemyDataMana::GetEnemyFromName("スライム小");
        record.setMoveType(record.baseData->MoveType);
        record.set_lv_speed_x(0.01f);
        record.SetHPM_x(1000, 1);
        record.lv_knockBack_x = 0;

        auto& pool = *EnemyMana_CommonType::inst;
        EnemyOneMana& enemy = *pool.GetEneFromPool();
        pool.SetEnemyActiveAndLifeList(enemy, record);
        enemy.TF.setPosition({x, kGround});
        enemy.SetInitData();
        return enemy;
    }
    static double damageTo(const EnemyOneMana& enemy) { return enemy.hpm - enemy.hp; }

private:
    std::deque<EnemyData_OnPlayerData> records_;
};

TEST_F(HitsTest, ASwingHitsEachEnemyInItsReachOnce) {
    const EnemyOneMana& near = addEnemy(150);
    const EnemyOneMana& atTheRim = addEnemy(220);
    const EnemyOneMana& beyond = addEnemy(290);
    tap({140, kGround});
    game->wait(1.5);
    // Sword damage varies by a tenth either way, so a single hit gives 90 to 110. A second hit
    // would take the total to at least 180 and fail.
    EXPECT_NEAR(damageTo(near), 100, 10.01);
    EXPECT_NEAR(damageTo(atTheRim), 100, 10.01);
    EXPECT_EQ(damageTo(beyond), 0);
}

TEST_F(HitsTest, AHeldFingerAttacksAgainAndAgain) {
    const EnemyOneMana& enemy = addEnemy(150);
    tap({140, kGround}, 120);
    // More than 360 takes at least four hits, since three at the top of the spread give 330.
    EXPECT_GT(damageTo(enemy), 4 * 90);
}

// Enemies take their contacts in turns, some of them after the window has closed.
TEST_F(HitsTest, EveryHitOfACriticalSwingIsCritical) {
    // A chance above 1 makes each swing critical, so chance has no part in the result.
    stats().critical_s = 2;
    const std::array enemies{&addEnemy(150), &addEnemy(170)};
    for (int swing = 0; swing < 8; ++swing) {
        // Life is filled up before each swing, so damageTo reads that swing alone and not the sum
        // of those before it.
        for (EnemyOneMana* enemy : enemies)
            enemy->hp = enemy->hpm;
        tap({160, kGround});
        game->wait(1 + 1.0 / 60);
        for (const EnemyOneMana* enemy : enemies)
            EXPECT_NEAR(damageTo(*enemy), 300, 30.01) << swing;
    }
}

TEST_F(HitsTest, AShadowSwordStrikesRoundTheEnemyNearestTheGuardedSword) {
    stats().isKageKen2 = true;
    stats().kageKen2Time = 1e6f;
    // The two swords get different attacks, so that damage taken from the wrong one would show as
    // 7 in place of 40.
    stats().kageKen1ATK = 7;
    stats().kageKen2ATK = 40;
    startBattle();
    MyShadowSordMana& shadows = *MyMana::inst->_MyShadowSordMana;
    EXPECT_FALSE(shadows.shadowSordList[0]->sword->node().activeSelf());

    // With nothing to attack the request is dropped, not kept.
    shadows.RunAutoOneAttack(1);
    game->frame();
    const EnemyOneMana& far = addEnemy(-260);
    const EnemyOneMana& nearest = addEnemy(130);
    const EnemyOneMana& beside = addEnemy(200);
    game->wait(2);
    EXPECT_EQ(damageTo(nearest), 0);

    shadows.RunAutoOneAttack(1);
    game->wait(2);
    // One strike hurts both enemies near its target for the full 40, which makes the total of 80
    // below. The one at -260 is out of its reach.
    EXPECT_EQ(damageTo(nearest), 40);
    EXPECT_EQ(damageTo(beside), 40);
    EXPECT_EQ(damageTo(far), 0);
    EXPECT_EQ(MainBattleMana_CommonType::inst->AtaetaNormalDamage, 80);

    // Nor does a request outlast its battle.
    shadows.RunAutoOneAttack(1);
    shadows.battleInit();
    game->wait(2);
    // Still 40, so battleInit has cleared the request that was made just before it.
    EXPECT_EQ(damageTo(nearest), 40);
}

TEST_F(HitsTest, SkillsDealTheirDamageGiveOrTakeOne) {
    EnemyOneMana& center = addEnemy(100);
    const EnemyOneMana& onTheRim = addEnemy(200);
    const EnemyOneMana& outside = addEnemy(201);
    ColliderFuncMyMana::meteoSordHit({100, kGround}, 1000, 100);
    ColliderFuncMyMana::GeneralSkillATK(center, 50, 1, 1, 1);
    ColliderFuncMyMana::baria(1);
    // The centre takes 1000 and then 50, each give or take one. At the rim, 100 units away, the
    // first hit has fallen to 900, and one unit further it deals nothing.
    EXPECT_NEAR(damageTo(center), 1050, 2.01);
    EXPECT_NEAR(damageTo(onTheRim), 900, 1.01);
    EXPECT_EQ(damageTo(outside), 0);
    EXPECT_EQ(MainBattleMana_CommonType::inst->AtaetaNormalDamage, 0);

    // A full life's worth is more than the enemy has left after the hits above, yet a locked hit
    // must leave it alive and marked.
    ColliderFuncMyMana::LockDamage(center, center.hpm, false, 1);
    EXPECT_TRUE(center.IsLIFE());
    EXPECT_TRUE(center.isDamageLock);
}

} // namespace
