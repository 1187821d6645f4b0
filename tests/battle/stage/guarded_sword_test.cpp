/*
 * Steps the guarded sword frame by frame and checks its shield, its hit flash and gauge, and the
 * warnings at the screen edges. The first three tests open a battle with begin, act on the sword,
 * and let run call UPD before they look at the result. The warning test skips begin and works
 * through BattleKyoukaiLineMana's static call instead.
 */
#include "battle/stage/guarded_sword.h"
#include "battle/stage/sword_warning.h"
#include "save/battle_stats.h"
#include "support/field_test.h"

namespace {

class GuardedSword : public FieldTest {
protected:
    // begin points the global at this fixture's stats, so it is cleared before another test can
    // read them.
    ~GuardedSword() override { GameDataMana::inst = nullptr; }

    // May be called again within a test to open a further battle on the same sword.
    void begin(float openingProtection) {
        GameDataMana::inst = &stats;
        stats.mutekiTime_first = openingProtection;
        sword.init(1);
    }
    void run(int frames) {
        drive(frames, [this] { sword.UPD(); });
    }
    bool shieldShows() const { return !shownUnder(sword.shieldSR->node()).empty(); }

    GameDataMana& stats = root.add<GameDataMana>();
    MapSordObj& sword = stage.guardedSword;
};

TEST_F(GuardedSword, HoldsOneChargeAtMost) {
    begin(0);
    sword.MapSordDamageMukou(3);
    sword.MapSordDamageMukou(1);
    run(10);
    EXPECT_TRUE(sword.IsMukou());
    EXPECT_TRUE(shieldShows());
    sword.DamageOnMukou();
    run(10);
    EXPECT_FALSE(sword.IsMukou());
    EXPECT_FALSE(shieldShows());
}

TEST_F(GuardedSword, TheOpeningProtectionSparesTheChargeAndRunsOutByItself) {
    begin(0.5f);
    sword.MapSordDamageMukou(1);
    // This hit lands inside the opening protection, so the charge must still be there after 60
    // frames.
    sword.DamageOnMukou();
    run(60);
    EXPECT_TRUE(sword.IsMukou());
    EXPECT_TRUE(shieldShows());

    // The new battle must also drop the unused charge, or the sword would still be guarded after
    // 45 frames.
    begin(0.5f);
    run(25);
    EXPECT_TRUE(sword.IsMukou());
    run(20);
    EXPECT_FALSE(sword.IsMukou());
    EXPECT_FALSE(shieldShows());
}

TEST_F(GuardedSword, AHitFlashesAndDrainsTheGaugeButNeverReachesIntoTheNextBattle) {
    const engine::Node& bar = *sword.mapSordGauge->gaugeTF;
    begin(0);
    sword.HIT(0.4f);
    run(3);
    EXPECT_EQ(sword.sr->color, (engine::Color{1, 0.4f, 0.4f, 1}));
    // Three frames in, the bar is still on its way from 1 down to 0.4.
    EXPECT_GT(bar.scale().x, 0.6f);
    run(30);
    EXPECT_EQ(sword.sr->color, engine::kWhite);
    EXPECT_FLOAT_EQ(bar.scale().x, 0.4f);

    sword.HIT(0);
    begin(0);
    run(3);
    EXPECT_EQ(bar.scale().x, 1);
    EXPECT_EQ(sword.sr->color, engine::kWhite);
}

TEST_F(GuardedSword, OutOfViewItWarnsOnItsOwnSideWithoutLeavingTheEdge) {
    const engine::Node& left = BattleKyoukaiLineMana::inst->LWarningObj->node();
    const engine::Node& right = BattleKyoukaiLineMana::inst->RWarningObj->node();
    const engine::Vec2 rest = left.position();
    BattleKyoukaiLineMana::CheckActLRYure(1);
    EXPECT_TRUE(shownUnder(*left.parent()).empty());

    camera.node().setPosition({400, 0});
    bool moved = false;
    for (int hit = 0; hit < 3; ++hit) {
        BattleKyoukaiLineMana::CheckActLRYure(0.5f);
        drive(10, [&] {
            moved |= left.position() != rest;
            // The shake may go outward from the resting place but not inward, even when hits
            // overlap.
            EXPECT_LE(left.position().x, rest.x);
            EXPECT_EQ(shownUnder(left).size(), 1U);
            EXPECT_TRUE(shownUnder(right).empty());
        });
    }
    EXPECT_TRUE(moved);
    runSeconds(0.5);
    EXPECT_EQ(left.position(), rest);
    EXPECT_TRUE(shownUnder(left).empty());
}

} // namespace
