/*
 * Checks the sparks shown for hits and the cursors that point at enemies and targets. EffectStart
 * queues hits and UPD releases their sparks over the following frames, so the spark tests step UPD
 * and look at which sprites have appeared. The cursor tests feed positions in through Set and the
 * tag calls, then read colours and visible sprites.
 */
#include "battle/enemies/enemy.h"
#include "battle/stage/hit_bursts.h"
#include "support/field_test.h"

using engine::Vec2;

namespace {

using HitBursts = FieldTest;

TEST_F(HitBursts, SparksRunAlongTheSwingInBatchesAndLateHitsGetNone) {
    const auto frames = engine::spriteFrames("effects/spark");
    for (const int mode : {0, 2}) {
        stage.hitBursts.lastAtkModeNum = &mode;
        // The heights are 0 to 180 in steps of 20 but arrive shuffled (0, 140, 80, 20 and so on),
        // so a sorted release can be told from a queue in order of arrival.
        for (int i = 0; i < 10; ++i)
            stage.hitBursts.EffectStart(0, static_cast<float>(i * 7 % 10) * 20, 5);

        std::vector<float> heights;
        std::vector<int> batches;
        drive(30, [&] {
            const auto before = spriteEffects();
            stage.hitBursts.UPD();
            int fresh = 0;
            for (const auto* spark : spriteEffects()) {
                if (std::ranges::count(before, spark)) continue;
                ++fresh;
                heights.push_back(spark->node().position().y);
                EXPECT_EQ(spark->sprite, frames[batches.empty() ? 1 : 0]);
            }
            if (fresh > 0) batches.push_back(fresh);
            // Hits that come once the first batch is out must add no batch of their own.
            if (batches.size() == 1) stage.hitBursts.EffectStart(500, 500, 5);
        });
        EXPECT_EQ(batches, (std::vector{2, 2, 2, 2, 2}));
        // Mode 2 starts from the top and mode 0 from the bottom. Comparing the sum leaves the
        // order within the pair open.
        EXPECT_EQ(heights.at(0) + heights.at(1), mode == 2 ? 180 + 160 : 0 + 20);
        EXPECT_TRUE(spriteEffects().empty());
    }
}

TEST_F(HitBursts, CloseHitsShareASparkAndACriticalAddsALargeOneInTheMiddle) {
    const auto hit = [this](Vec2 foot, float width) {
        auto& enemy = field.addChild("Enemy").add<EnemyOneMana>();
        enemy.node().setPosition(foot);
        enemy.enemySizeW = width;
        enemy.enemySizeH = 40;
        stage.hitBursts.EffectStart(enemy, true);
    };
    hit({-20, 0}, 40);
    hit({20, 0}, 40);
    hit({100, 60}, 300);
    drive(4, [this] { stage.hitBursts.UPD(); });

    auto sparks = spriteEffects();
    ASSERT_EQ(sparks.size(), 3U);
    // The large spark sits midway between the outer body centres, (-20, 20) and (100, 80), which
    // gives (40, 50).
    EXPECT_EQ(sparks[0]->node().position(), Vec2(40, 50));
    EXPECT_NEAR(sparks[0]->node().scale().x, 3.174 * 1.25 + 4.25, 0.26);
    EXPECT_TRUE(sparks[1]->isBehind(*sparks[0]));
    EXPECT_NEAR(sparks[1]->node().scale().x, 3.174 + 0.1, 0.11);
}

using Cursors = FieldTest;

TEST_F(Cursors, AnArrowShowsOnlyForAnEnemyBeyondItsSideAndFreezesAtAGameOver) {
    auto& cursors = *EnemyPosYazirusi_TargetCursor::inst;
    // Passed with a minus sign, it stands for no enemy on the left.
    const float none = Config::blackLastKyoukaiLine;
    const auto steps = [&](int count, float rightX, float leftX) {
        cursors.PreSet();
        for (int i = 0; i < count; ++i)
            cursors.Set(rightX, 100, leftX, 0);
    };
    const auto& right = *cursors.enemyYazirusiR_SR;
    hero.setPosition({100, 0});
    steps(40, 500, -none);
    EXPECT_EQ(right.color.a, 1);
    EXPECT_NEAR(right.node().position().y, 100, 0.1);
    EXPECT_NEAR(right.node().position().x, camera.battleCameraSE->cameraW / 2 - 35, 5.01);
    EXPECT_EQ(cursors.enemyYazirusiL_SR->color.a, 0);

    steps(4, 300, -300);
    // Alpha moves by 0.1 a step, so four steps take the right arrow from 1 to 0.6 and the left one
    // from 0 to 0.4.
    EXPECT_NEAR(right.color.a, 0.6, 1e-5);
    EXPECT_NEAR(cursors.enemyYazirusiL_SR->color.a, 0.4, 1e-5);

    cursors.GameOverYouAnimeON();
    runSeconds(1);
    // An enemy beyond the side would raise alpha here if the arrows were not frozen.
    steps(4, 500, -none);
    EXPECT_EQ(right.color.a, 0);
    cursors.GameOverYouAnimeOFF();
    steps(1, 500, -none);
    EXPECT_GT(right.color.a, 0);
}

TEST_F(Cursors, ANewTargetReplacesTheWaitingOneAndOutlivesTheFadeOfTheLast) {
    auto& cursors = *EnemyPosYazirusi_TargetCursor::inst;
    cursors.Tag1Set({0, 0});
    cursors.Tag2Set({50, 0});
    runSeconds(1.5);
    EXPECT_EQ(shownUnder(cursors.node()).size(), 2U);
    cursors.Tag1Set({50, 0});
    runSeconds(0.55);
    // The earlier marks have faded by now, and their fade must not hide the first cursor, which
    // has been given a new target.
    EXPECT_EQ(shownUnder(cursors.node()), std::vector{cursors.targetCursor1SR});
    EXPECT_EQ(cursors.targetCursor1SR->color.a, 1);
    runSeconds(1.2);
    EXPECT_TRUE(shownUnder(cursors.node()).empty());
}

} // namespace
