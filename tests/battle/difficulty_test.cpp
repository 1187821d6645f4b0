/*
 * Checks how the battle's difficulty follows from the stage's level, the damage taken and earlier
 * game overs. Each case first sets level, hit points and damage through one helper and then reads
 * the resulting factors, which are shared state rather than results of a call. Sword damage is
 * random, so it is judged by the set of values that many rolls give.
 */
#include "battle/difficulty.h"
#include "support/save_test.h"

#include <set>

using namespace StatBattleDataMana;

namespace {

class Difficulty : public SaveTest {
protected:
    static void fight(int baseLV, double damage, double hpm = 100) {
        SetLV(baseLV, baseLV, hpm);
        SetDamageW(damage);
    }
    static std::set<double> rolls(double attack, double defence) {
        std::set<double> seen;
        // With a handful of possible values, 2000 rolls leave practically no chance of missing
        // one.
        for (int i = 0; i < 2000; ++i)
            seen.insert(rollSwordDamage(attack, defence));
        return seen;
    }
};

TEST_F(Difficulty, DamageEasesTheEnemiesByTheStagesPower) {
    const struct {
        int level;
        double damage;
        double hpm;
        float airSpeed;
        float miss;
    } cases[] = {
        {5, 99, 100, 1, 0},    // not measured yet
        {30, 11.9, 100, 1, 0}, // a rung's bound belongs to the next rung
        {30, 12, 100, 0.94f, 0},
        {30, 500, 100, 0.75f, 0.08f},
        {30, 75, 400, 0.86f, 0.02f}, // 400 hit points count as 300
        {19, 70, 100, 0.9125f, 0.028f},
        {20, 70, 100, 0.8875f, 0.036f},
    };
    // At level 19, 70 damage gives 35% of the easing that 500 gives at level 30: 0.0875 of 0.25 in
    // speed and 0.028 of 0.08 in misses. At level 20 it gives 45%.
    for (const auto& c : cases) {
        fight(c.level, c.damage, c.hpm);
        EXPECT_NEAR(EneAirSpeed_s(), c.airSpeed, 1e-5) << "level " << c.level << ", damage " << c.damage;
        EXPECT_NEAR(EneHazusu_s(), c.miss, 1e-5) << "level " << c.level << ", damage " << c.damage;
    }
}

TEST_F(Difficulty, EarlierGameOversChangeTheFirstStages) {
    const struct {
        int level;
        int gameOvers;
        int aim;
        float jumpTime;
        float windUp;
    } cases[] = {{3, 0, 1, 1, 1.25f},
                 {3, 1, 2, 0.75f, 1.25f},
                 {4, 1, 2, 1, 1.25f},
                 {11, 2, 3, 1, 1.25f},
                 {12, 2, 0, 1, 1}};
    // Up to level 11 the aim is one more than the game overs, and from 12 it is 0.
    for (const auto& c : cases) {
        mainRecord().gameOverTiems.setValue(c.gameOvers);
        fight(c.level, 0);
        EXPECT_EQ(IsHitMapSordTyosei(), c.aim) << c.level;
        EXPECT_FLOAT_EQ(EneJumpTime_s(), c.jumpTime) << c.level;
        EXPECT_FLOAT_EQ(EneStartATKAnimeTime_s(), c.windUp) << c.level;
    }
}

TEST_F(Difficulty, AHitVariesALittleNeverFallsBelowTwoAndSparesAWornSword) {
    fight(30, 0);
    EXPECT_EQ(rolls(10, 0), (std::set<double>{8, 9, 10, 11}));
    // A defence far above the attack still leaves the floor of 2.
    EXPECT_EQ(rolls(10, 50), (std::set<double>{2, 3}));
    fight(30, 60);
    // On a worn sword the highest roll is the attack itself, not above it.
    EXPECT_EQ(*rolls(100, 0).rbegin(), 100);
}

} // namespace
