/*
 * Fires enemy shots directly through `EnemyAttackMana` or lets its scheduler do it, then reads the
 * orders the shots carry and the damage done to the arena. Shots are pooled, and `isPoolOK` tells
 * a free one from one in use. As `fire` reports whatever is in use, tests that fire repeatedly see
 * to it that the earlier shots have ended or been put away first.
 */
#include "battle/enemies/shots/launcher.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/hit_window.h"
#include "data/rules/battle_rules.h"
#include "save/battle_stats.h"
#include "support/enemy_test.h"

using engine::Color;
using Shot = EnemySkill_Attack11_One;

namespace {

class EnemyShots : public EnemyTest {
protected:
    // From as near as this no shot is aimed to miss.
    static constexpr float kPointBlank = 190;

    // Filters and sorts its own copy of the list, so the first entry is the shot with the shortest
    // delay.
    static std::vector<Shot*> inUse() {
        std::vector<Shot*> shots = Shot::GetList();
        std::erase_if(shots, [](const Shot* shot) { return shot->isPoolOK; });
        std::ranges::sort(shots, {}, [](const Shot* shot) { return shot->order().delay; });
        return shots;
    }
    // Earlier shots still under way are returned too, so `at(0)` is sure to be the new one just
    // when none was in use before.
    static std::vector<Shot*> fire(const EnemyOneMana& shooter, bool withHitPoints = false) {
        EnemyAttackMana::inst->EnemyATK(shooter, withHitPoints);
        return inUse();
    }
    EnemyOneMana& shooter(int attackCode, float x = kPointBlank) {
        return spawn(recordOf(kStands, kindOf(attackCode)), {x, kGround});
    }
    // Switches the hero's attack area on at the shot's place and gives the running game 0.1
    // seconds to register the hit before the caller checks.
    void strike(const Shot& shot) {
        MyMana::inst->mySordMana->attackRangeColider->on(shot.node().position(), AttackMode::GroundSlam);
        game.wait(0.1);
    }
    static void beginBattleWith(const EnemyData_DatabaseOne& kind) {
        pool().BattleInit({&kind});
        EnemyAttackMana::inst->BattleInit();
    }
};

TEST_F(EnemyShots, TheAttackCodeDecidesTheShot) {
    struct Case {
        int code;
        const char* picture;
        std::uint32_t color;
        float size, slowness, damage;
    };
    // The shooter's own size gives a factor of 0.9945.
    const Case cases[] = {
        {1234567, "shots/physical", 0x596268, 1.144f, 1.15f, 1},
        {10001001, "shots/physical", 0xA68637, 1.243f, 1.25f, 1.2f},
        {20099091, "shots/physical", 0x596268, 1.84f, 1.9f * 1.8f, 1.8f},
        {30011001, "shots/physical", 0x3D3E49, 1.044f, 1.1f, 1},
        {40100011, "shots/physical", 0x596268, 0.957f, 1.35f * 0.75f, 0.8f},
        {50000001, "shots/fire", 0xA68837, 1.542f, 1.68f, 1.4f},
        {55101001, "shots/beam", 0xFF6800, 0.947f, 1.3f, 1.6f},
        {58907651, "shots/fire", 0x873D9A, 1.422f, 2.55f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const EnemyOneMana& enemy = shooter(c.code);
        const ShotOrder order = fire(enemy).at(0)->order();
        // Compares addresses: the shot has to use the very frames that spriteFrames hands out, and
        // an equal copy would fail.
        EXPECT_EQ(order.frames.data(), engine::spriteFrames(c.picture).data());
        EXPECT_EQ(order.color, Color::rgb(c.color));
        EXPECT_NEAR(order.size, c.size, 0.002f);
        EXPECT_NEAR(order.slowness, c.slowness, c.slowness * 0.02f);
        // With an attack of 100, a factor of 1.2 gives 100 * 0.72 * 1.2 - 1.2 = 85.2.
        EXPECT_NEAR(order.damage, enemy.atk * 0.72 * c.damage - 1.2, 0.001);
        // Puts the shot away, or the next round's `at(0)` could still be this one.
        EnemyAttackMana::inst->BattleSceneEnd();
    }
}

TEST_F(EnemyShots, AVolleyIsStaggeredAndOnlyItsFirstFourHaveHitPoints) {
    EnemyOneMana& boss = shooter(11000007);
    boss.battleAndEnemyData->srOutLine = EnemyData_OnPlayerData::kWaveBossOutline;
    const auto volley = fire(boss, true);
    ASSERT_EQ(volley.size(), 7U);
    for (std::size_t i = 0; i < volley.size(); ++i) {
        // The seventh shot has a delay of 0.38 + 6 * 0.25 = 1.88 seconds.
        EXPECT_NEAR(volley[i]->order().delay, 0.38f + 0.25f * static_cast<float>(i), 0.001f);
        EXPECT_EQ(volley[i]->order().hpm, i < 4 ? 50 : 0);
        EXPECT_NEAR(volley[i]->order().damage, boss.atk * 0.72 - 5, 0.001);
    }
}

TEST_F(EnemyShots, AThirdMissFromAfarAndOnlyTheRestHurt) {
    const EnemyOneMana& enemy = shooter(11000001, 600);
    int misses = 0;
    for (int i = 0; i < 60; ++i) {
        const double before = arena().HP;
        const bool missed = fire(enemy).at(0)->order().misses;
        // The shot must end before the next is fired, or a late hit would be charged to the wrong
        // one.
        game.waitFor("the shot's end", [] { return inUse().empty(); });
        EXPECT_EQ(arena().HP == before, missed);
        misses += missed ? 1 : 0;
    }
    // One miss in three makes 20 of 60; the slack admits 11 to 29, about two and a half standard
    // deviations.
    EXPECT_NEAR(misses, 20, 9);
}

TEST_F(EnemyShots, TheHeroBreaksThemUnlessTheyHaveHitPointsLeft) {
    GameDataMana::inst->atk = 60;
    for (const bool withHitPoints : {false, true}) {
        // The reference stays usable after the shot breaks, because a broken shot goes back to the
        // pool.
        const Shot& shot = *fire(shooter(58000091, 600), withHitPoints).at(0);
        game.wait(3);
        strike(shot);
        EXPECT_EQ(shot.isPoolOK, !withHitPoints);
        if (!withHitPoints) continue;
        EXPECT_FLOAT_EQ(shot.gauge.gaugeSR->node().scale().x, 0.4f);
        strike(shot);
        EXPECT_TRUE(shot.isPoolOK);
    }
    EXPECT_EQ(arena().HP, arena().HPM);
}

TEST_F(EnemyShots, BrokenByTheBattlesEndTheyAreHarmlessAndFitForReuse) {
    const EnemyOneMana& enemy = shooter(11000003);
    fire(enemy);
    game.wait(0.6);
    EnemyAttackMana::inst->BattleClearON();
    game.wait(0.4);
    EXPECT_TRUE(inUse().empty());

    // Put away while still shrinking, and taken again at once.
    fire(enemy);
    // Game over starts the shrinking and the scene's end puts the shots away at once, so the next
    // `fire` comes while they are half shrunk. Three in use at full scale, and a hit later on,
    // show that neither the shrinking nor the harmlessness stuck.
    EnemyAttackMana::inst->BattleGameOverON();
    EnemyAttackMana::inst->BattleSceneEnd();
    fire(enemy);
    game.wait(0.5);
    EXPECT_EQ(arena().HP, arena().HPM);
    ASSERT_EQ(inUse().size(), 3U);
    EXPECT_EQ(inUse().front()->node().scale(), engine::Vec2(1));
    game.waitFor(
        "a hit", [] { return arena().HP < arena().HPM; }, 5);
}

TEST_F(EnemyShots, EveryFourthAttackHasHitPointsUnlessForbidden) {
    EnemyOneMana& enemy = shooter(11000001, 400);
    const auto attack = [&](bool forbidden) {
        const bool hasHitPoints = enemy.StartATK(forbidden);
        EXPECT_FALSE(enemy.IsStartATKOK());
        game.wait(3);
        // An attack with hit points has the longer wind-up: after 3 seconds it is still winding
        // up, while the others are past that.
        EXPECT_EQ(enemy.GetModeStartATK() == EnemyOneMana::kWindingUp, hasHitPoints);
        game.waitFor("the attack's end", [&] { return enemy.IsStartATKOK(); });
        return hasHitPoints;
    };
    // A forbidden attack does not count toward the four; if it did, the true below would come
    // third.
    EXPECT_FALSE(attack(true));
    for (const bool expected : {false, false, false, true, false})
        EXPECT_EQ(attack(false), expected);
}

TEST_F(EnemyShots, TheSchedulerPicksOnlyThoseWhoMayShoot) {
    const EnemyData_DatabaseOne& kind = kindOf(11000001);
    beginBattleWith(kind);
    // Of the same kind as the archer, so distance alone sets the two apart.
    EnemyOneMana& tooNear = spawn(recordOf(kStands, kind), {150, kGround});
    EnemyOneMana& archer = spawn(recordOf(kStands, kind), {400, kGround});

    const auto windsUp = [&] { return archer.GetModeStartATK() == EnemyOneMana::kWindingUp; };
    game.wait(1);
    EXPECT_FALSE(windsUp());
    // With only shooters on the field, the shortest interval holds.
    game.waitFor("an attack", windsUp, GameConst_Battle::MapLV_EneAtkMinInterval(0) + 0.3);
    EXPECT_EQ(tooNear.GetModeStartATK(), EnemyOneMana::kIdle);
    game.waitFor(
        "its shot", [] { return !inUse().empty(); }, 5);
}

TEST_F(EnemyShots, AShooterKilledInItsLongWindUpDoesNotDisarmItsKind) {
    const EnemyData_DatabaseOne& kind = kindOf(11000001);
    beginBattleWith(kind);
    // The first enemy dies in its wind-up and the second must get just as far; if the death left
    // the kind blocked, the wait would time out.
    for (int life = 0; life < 2; ++life) {
        EnemyOneMana& enemy = spawn(recordOf(kStands, kind), {400, kGround});
        int windingFrames = 0;
        game.waitFor(
            "a long wind-up",
            [&] {
                // Falls back to 0 outside the wind-up, so it takes an unbroken run of more than
                // 180 frames, 3 seconds at 60 frames a second. Short wind-ups are over by then.
                windingFrames = enemy.GetModeStartATK() == EnemyOneMana::kWindingUp ? windingFrames + 1 : 0;
                return windingFrames > 3 * 60;
            },
            300);
        enemy.Dead();
    }
}

} // namespace
