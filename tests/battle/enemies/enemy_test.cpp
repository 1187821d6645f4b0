/*
 * Exercises single enemies and the pool that lends them out, inside a running arena battle. A test
 * takes an enemy record, may change it, and spawns from it. Time then passes either through the
 * game's own frames or by stepping one enemy by hand, which keeps movement exact. Kills and damage
 * are read back from the arena, and the living and the active from the pool. An enemy that has
 * died leaves the living at once but stays active while its body vanishes, and several checks
 * depend on that gap.
 */
#include "support/enemy_test.h"

#include "battle/stage/cursors.h"
#include "combat/sword/hero_sword.h"
#include "combat/sword/hit_window.h"
#include "shell/camera/battle_camera.h"

using engine::Color;
using engine::Vec2;

namespace {

using Enemy = EnemyTest;
using EnemyPool = EnemyTest;

TEST_F(Enemy, DiesOnceAndGoesBackToThePool) {
    EnemyOneMana& enemy = spawn(recordOf(kStands), {300, kGround});
    EXPECT_FALSE(enemy.Damage(40, true));
    // 40 of 100 hit points are gone, so the bar is filled to 0.6.
    EXPECT_FLOAT_EQ(enemy.TF.find("Fill")->scale().x, 0.6f);
    game.wait(0.4);
    EXPECT_EQ(enemy.sr->color, engine::kWhite);

    EXPECT_TRUE(enemy.Damage(60, false));
    // A blow to the dead adds to the damage total, 60 + 1 = 61, but must not count a second kill.
    enemy.Damage(1, false);
    EXPECT_EQ(arena().enemyDeadTimes, 1);
    EXPECT_EQ(MainBattleMana_CommonType::inst->AtaetaNormalDamage, 40);
    EXPECT_EQ(MainBattleMana_CommonType::inst->AtaetaSkillDamage, 61);
    EXPECT_TRUE(pool().GetEnemyLifeList().empty());
    EXPECT_EQ(pool().enemyActiveTimes, 1);
    game.wait(0.9);
    EXPECT_EQ(pool().enemyActiveTimes, 0);

    // A forced death removes the enemy without scoring it, so the count stays at 1.
    spawn(recordOf(kStands), {300, kGround}).Dead_Force();
    EXPECT_EQ(arena().enemyDeadTimes, 1);
}

TEST_F(Enemy, CarriesNothingIntoItsNextLife) {
    EnemyOneMana& locked = spawn(recordOf(kHovers), {300, 0});
    // While locked, the enemy neither moves with the velocity it is given nor dies of five times
    // its hit points.
    locked.DamageLockON();
    locked.SetVecD(100, 0, 0);
    EXPECT_FALSE(locked.Damage(500, false));
    step(locked);
    EXPECT_EQ(locked.TF.position(), Vec2(300, 0));
    locked.Dead_Force();
    pool().AllForceActiveOFF();

    EnemyOneMana& next = spawn(recordOf(kHovers), {300, 0});
    // The pool has handed out the very same object. Without this the checks below would say
    // nothing about leftovers.
    ASSERT_EQ(&next, &locked);
    game.wait(1);
    EXPECT_EQ(next.TF.position(), Vec2(300, 0));
    EXPECT_EQ(next.TF.scale(), Vec2(-1, 1));
    EXPECT_EQ(next.sr->color, engine::kWhite);
    // Exactly its full hit points kill it, so neither the lock nor the earlier damage was carried
    // over.
    EXPECT_TRUE(next.Damage(100, false));
}

// Both tint the picture: a hit pales it and lets its own colour back in four steps, and a wind-up reddens it.
TEST_F(Enemy, HitsAndWindUpsTintItsPicture) {
    const Color own{0.2f, 0.4f, 1, 1};
    const Color pale = Color::rgb(0xe0e0e0);
    EnemyData_OnPlayerData& record = recordOf(kStands, kindOf(11000001));
    record.color = own;
    EnemyOneMana& enemy = spawn(record, {300, kGround});
    enemy.Damage(1, true);
    std::vector<Color> shown{enemy.sr->color};
    for (int frame = 0; frame < 30; ++frame) {
        game.frame();
        // Only changes are noted, so the list holds the steps of the fade however many frames each
        // of them lasts.
        if (enemy.sr->color != shown.back()) shown.push_back(enemy.sr->color);
    }
    ASSERT_EQ(shown.size(), 5U);
    for (std::size_t step = 0; step < shown.size(); ++step) {
        // The share of pale goes 1, 0.75, 0.5, 0.25, 0. Red, for one, starts at 0.878, is 0.709
        // after the first step and ends at its own 0.2.
        const Color expected = engine::lerp(own, pale, 1 - 0.25f * static_cast<float>(step));
        for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
            EXPECT_NEAR(shown[step].*channel, expected.*channel, 1e-5) << step;
    }

    enemy.StartATK(true);
    game.wait(0.5);
    // The wind-up may raise red alone. Green and blue are compared exactly.
    EXPECT_GT(enemy.sr->color.r, own.r + 0.1f);
    EXPECT_EQ(enemy.sr->color.g, own.g);
    EXPECT_EQ(enemy.sr->color.b, own.b);
    game.waitFor("the attack's end", [&] { return enemy.GetModeStartATK() == EnemyOneMana::kIdle; });
    EXPECT_EQ(enemy.sr->color, own);
}

TEST_F(Enemy, KilledWhileAppearingItStaysDead) {
    EnemyOneMana& enemy = spawn(recordOf(kHovers), {0, -250});
    enemy.FirstPosAnime(1);
    game.wait(0.1);
    enemy.Dead();
    // Long enough for the appearing animation to have gone on. If it had, it would have brought
    // the enemy back to its full height.
    game.wait(0.5);
    EXPECT_TRUE(enemy.isFoceAnimeing);
    EXPECT_LT(enemy.TF.scale().y, 0.5f);
}

TEST_F(Enemy, ItsCirclesCoverItsBody) {
    struct Case {
        const char* picture;
        float scale;
        std::size_t circles;
    };
    // Square, 1.2 and 2.05 times as wide as high, 1.23 times as high as wide, and 1.33 as wide at two sizes.
    const Case cases[] = {{"enemies/block_ring", 1, 1}, {"enemies/slime", 1, 1}, {"enemies/bat", 1, 3},
                          {"enemies/armour", 1, 2},     {"enemies/boar", 1, 1},  {"enemies/boar", 2, 2}};
    for (const Case& c : cases) {
        EnemyData_OnPlayerData& record = recordOf(kHovers, kindOf(0, c.picture));
        record.srScale = c.scale;
        const EnemyOneMana& enemy = spawn(record, {300, 0});
        const auto circles = enemy.GetXYRA();
        ASSERT_EQ(circles.size(), c.circles) << c.picture;
        // A single circle has no row to measure. With more, they lie along the longer side, and
        // the first and last must each touch an end of the box, one radius in.
        if (c.circles == 1) continue;
        const XYWH box = enemy.GetXYWH();
        const bool isTall = box.h() > box.w();
        EXPECT_NEAR((isTall ? circles.front().y - box.y : circles.front().x - box.x), enemy.enemySizeR,
                    0.01f);
        EXPECT_NEAR((isTall ? box.yMax() - circles.back().y : box.xMax() - circles.back().x),
                    enemy.enemySizeR, 0.01f);
    }
}

TEST_F(Enemy, BlocksResistsAndBouncesWhenKnockedBack) {
    // Its velocity, from the way that one step takes it.
    const auto velocityOf = [](EnemyOneMana& enemy) {
        const float before = enemy.TF.position().x;
        enemy.FUPD(engine::kFixedStep);
        // One fixed step moves the enemy by 0.09 of its velocity, so dividing by that gives the
        // velocity back.
        return (enemy.TF.position().x - before) / 0.09f;
    };
    const auto knock = [&](EnemyOneMana& enemy) {
        enemy.SetAtkKnockBack(100, 0, 0);
        return velocityOf(enemy);
    };
    EnemyData_OnPlayerData& record = recordOf(kHovers);
    // Two knocks are blocked outright and the third is the first to move it.
    record.blcokNKTimes = 2;
    EnemyOneMana& blocker = spawn(record, {200, 0});
    EXPECT_EQ(knock(blocker), 0);
    EXPECT_EQ(knock(blocker), 0);
    EXPECT_NEAR(knock(blocker), 100, 0.01f);
    // An eighth is resisted, and an eighth of what was left turns against it.
    EXPECT_NEAR(knock(blocker), 87.5f - 95.0f / 8, 0.01f);
    for (int i = 0; i < 10; ++i)
        knock(blocker);
    EXPECT_TRUE(blocker.srBlockOutLine_RenzokuAtkProtect->enabled());
    // Left alone for long enough, it loses its resistance and takes a knock in full again.
    step(blocker, 400);
    EXPECT_NEAR(knock(blocker), 100, 0.01f);

    record.blcokNKTimes = -1;
    EXPECT_EQ(knock(spawn(record, {200, 0})), 0);

    EnemyOneMana& atTheWall = spawn(recordOf(kStands), {820, kGround});
    atTheWall.SetAtkKnockBack(300, 0, 0);
    // This step carries it into the wall. The next one, which is measured, shows it coming back
    // with 0.8 of its speed: -184 after 230.
    atTheWall.FUPD(engine::kFixedStep);
    EXPECT_NEAR(velocityOf(atTheWall), -230 * 0.8f, 0.02f);
}

TEST(EnemyBlockRing, WearsByTheShareThatIsLeft) {
    // Ordered by the share left, 0.7, 0.65, 0.6, 0.45, 0.4, 0.2 and 0.1 give a wear of 1, 2, 3, 4,
    // 5, 5 and 6. So 13 of 20 falls between 7 and 6 of 10. A count of -1 has no wear and gives -1.
    const std::array<int, 3> cases[] = {{-1, -1, -1}, {7, 10, 1},  {6, 10, 3}, {4, 10, 5},
                                        {1, 10, 6},   {13, 20, 2}, {9, 20, 4}, {4, 20, 5}};
    for (const auto& [left, atStart, wear] : cases)
        EXPECT_EQ(EnemyOneMana_SrAnime::GetCID(left, atStart), wear) << left << " of " << atStart;
}

TEST_F(Enemy, StrikesTheGuardedSwordOnceASecondAndIsThrownBack) {
    EnemyOneMana& enemy = spawn(recordOf(kStands), {-10, kGround});
    game.wait(0.3);
    EXPECT_EQ(enemy.mapSordHitTimes, 1);
    EXPECT_LT(arena().HP, arena().HPM);
    EXPECT_LT(enemy.TF.position().x, -40);

    for (int frame = 0; frame < 140; ++frame) {
        // Undoes the throw each frame, so that only the pause between strikes limits them. At
        // sixty frames a second, 140 frames are 2.3 seconds, room for two more strikes.
        enemy.TF.setPosition({-10, kGround});
        game.frame();
    }
    EXPECT_EQ(enemy.mapSordHitTimes, 3);
}

TEST_F(Enemy, TakesOneHitFromOneSwing) {
    EnemyData_OnPlayerData& record = recordOf(kStands);
    record.SetHPM_x(100, 1);
    EnemyOneMana& near = spawn(record, {300, kGround});
    EnemyOneMana& far = spawn(record, {600, kGround});
    MyMana::inst->mySordMana->attackRangeColider->on({300, kGround}, AttackMode::GroundSlam);
    game.wait(0.15);
    // Noted while the swing is young. Half a second later the value must be unchanged, or the same
    // swing has struck twice.
    const double afterTheHit = near.hp;
    game.wait(0.5);
    EXPECT_LT(afterTheHit, near.hpm);
    EXPECT_EQ(near.hp, afterTheHit);
    EXPECT_EQ(far.hp, far.hpm);
}

TEST_F(EnemyPool, IsFullAt250AndItsListsSurviveKillingInALoop) {
    EnemyData_OnPlayerData& record = recordOf(kStands);
    for (int i = 0; i < EnemyMana_CommonType::MAXENEMY; ++i)
        spawn(record, {300, kGround});
    EXPECT_EQ(pool().GetEneFromPool(), nullptr);

    // Dead() takes the enemy out of the living while this loop runs over them, and still each one
    // must be reached, as the kill count shows.
    for (EnemyOneMana* enemy : pool().GetEnemyLifeList())
        enemy->Dead();
    EXPECT_EQ(arena().enemyDeadTimes, EnemyMana_CommonType::MAXENEMY);
    // The dead still occupy their places until their bodies have vanished, so the pool has nothing
    // to lend yet.
    EXPECT_EQ(pool().GetEneFromPool(), nullptr);

    // Back in play before anybody has asked for the living.
    pool().enemyActiveList.front()->ForceActiveOff_AndReturnPool();
    EnemyOneMana& reborn = spawn(record, {300, kGround});
    EXPECT_EQ(pool().GetEnemyLifeList(), std::vector{&reborn});
    game.wait(1);
    EXPECT_EQ(pool().enemyTypeActiveTimes[record.baseData], 1);
}

TEST_F(EnemyPool, StepsItsTwoHalvesOnDifferentFrames) {
    const std::array enemies{&spawn(recordOf(kHovers), {300, 0}), &spawn(recordOf(kHovers), {400, 0})};
    std::string steps;
    for (int frame = 0; frame < 8; ++frame) {
        // The sway of the picture changes only when its enemy is stepped, so it tells which of the
        // two was.
        const std::array sway{enemies[0]->sr->node().rotation(), enemies[1]->sr->node().rotation()};
        game.frame();
        steps += enemies[0]->sr->node().rotation() != sway[0] ? "0" : "";
        steps += enemies[1]->sr->node().rotation() != sway[1] ? "1." : ".";
    }
    // Each frame ends in a dot: nothing, 0, nothing, 1, and the same again. Each enemy is stepped
    // on every fourth frame, two frames apart from the other.
    EXPECT_EQ(steps, ".0..1..0..1.");
}

TEST_F(EnemyPool, DrawsTheCameraOnlyOnceThereAreEnemies) {
    GameBattleCamera& camera = *GameBattleCamera::inst;
    MyMana::inst->node().setPosition({50, kGround});
    camera.SetTargetMukiX(0);
    game.wait(6);
    EXPECT_NEAR(camera.node().position().x, 50, 0.5f);

    spawn(recordOf(kHovers), {100, 0});
    spawn(recordOf(kHovers), {-100, 0});
    game.wait(6);
    // The two enemies stand evenly about 0, so they draw the camera from the hero's 50 towards the
    // middle, but not all the way.
    EXPECT_NEAR(camera.node().position().x, 28.85f, 0.5f);
}

TEST_F(EnemyPool, PointsTheArrowsAtTheNearestBeyondTheHeroAndTheMiddle) {
    const auto& arrows = *EnemyPosYazirusi_TargetCursor::inst;
    MyMana::inst->node().setPosition({-500, kGround});
    // The enemy at -100 is right of the hero but left of the middle, so neither arrow may take it.
    // Of the two on the right, 300 is nearer than 600, hence the height of -50.
    for (const Vec2& feet : {Vec2(-100, 200), Vec2(600, 100), Vec2(300, -50)})
        spawn(recordOf(kHovers), feet);
    game.wait(1);
    EXPECT_EQ(arrows.enemyYazirusiR_SR->color.a, 1);
    EXPECT_NEAR(arrows.enemyYazirusiR_SR->node().position().y, -50, 0.1f);
    EXPECT_EQ(arrows.enemyYazirusiL_SR->color.a, 0);
}

TEST_F(EnemyPool, SearchesSeeOnlyTheLiving) {
    EXPECT_EQ(pool().GetEnemyOne_LifeOn_NearPlayerX(), nullptr);
    MyMana::inst->node().setPosition({100, kGround});
    EnemyData_OnPlayerData& record = recordOf(kHovers);
    // Dies on the hero's own spot, where it would win the searches around him if the dead were
    // still seen.
    spawn(record, {100, kGround}).Dead();
    EnemyOneMana* overhead = &spawn(record, {110, 200});
    EnemyOneMana* right = &spawn(record, {200, kGround});
    EnemyOneMana* left = &spawn(record, {0, kGround});

    EXPECT_EQ(pool().GetEnemyOneList_LifeOn(), (std::vector{overhead, right, left}));
    EXPECT_EQ(pool().GetEnemyOne_LifeOn_NearPlayerX(), overhead);
    // Without the one overhead, left and right are both 100 away, and the one spawned first wins.
    EXPECT_EQ(pool().GetEnemyOne_LifeOn_NearPlayerX_ZyogaiFunc(std::array{overhead}), right);
    EXPECT_EQ(pool().GetEnemyOne_LifeOn_NearPlayerXY_ZyogaiFunc(std::array{right}), left);
    EXPECT_EQ(pool().GetEnemyOne_LifeOn_LimitH_NearPlayerX(0), right);
    EXPECT_EQ(pool().GetEnemyOne_LifeOn_NearXY(50, 200), overhead);
    // The height limit rules out the one overhead. Of the others, left is 50 away across and right
    // 150.
    EXPECT_EQ(pool().GetEnemyOne_LifeOn_NearXY_LimitH(50, 200, 200), left);
    // The limit is a squared distance and is exclusive: exactly 100 away is outside, while from
    // 101 the right enemy is 99 away and inside.
    EXPECT_FALSE(pool().IsTargetPosInEne({100, kGround}, 100 * 100));
    EXPECT_TRUE(pool().IsTargetPosInEne({101, kGround}, 100 * 100));

    // The common box takes its lowest corner from the left enemy, its right edge from the right
    // one and its top from the one overhead. The dead one adds nothing.
    const engine::Rect all = pool().GetEnemyLifeAllXYWH().rect();
    EXPECT_EQ(all.min, left->GetXYWH().rect().min);
    EXPECT_EQ(all.max, Vec2(right->GetXYWH().xMax(), overhead->GetXYWH().yMax()));
}

} // namespace
