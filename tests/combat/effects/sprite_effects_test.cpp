/*
 * Exercises the sprite effects drawn from pools: puffs, frame arrays, pickups and attack warnings,
 * and a flip book with start, loop and end phases. Most tests start an effect through the shared
 * effects object, let time pass and count what spriteEffects still finds. The flip book is built
 * by hand and read picture by picture.
 */
#include "battle/enemies/enemy.h"
#include "combat/effects/phased_flip_book.h"
#include "combat/effects/sprites/attack_warning.h"
#include "combat/effects/sprites/flip_books.h"
#include "support/field_test.h"

using engine::Vec2;

namespace {

using SpriteEffects = FieldTest;

TEST_F(SpriteEffects, PuffsAreCappedAndReusedAndNoneOutlivesTheBattleScreen) {
    const auto askForMany = [this] {
        for (int i = 0; i < 25; ++i)
            effects.enemyAddEffect->StartEneEffect({0, 0}, 150);
    };
    askForMany();
    ASSERT_EQ(spriteEffects().size(), 20U);
    EXPECT_FLOAT_EQ(spriteEffects()[0]->node().scale().x, 1.425f);
    runSeconds(0.6);
    EXPECT_TRUE(spriteEffects().empty());

    askForMany();
    // The second round reuses the 20 nodes of the first.
    EXPECT_EQ(effects.generalSpriteEffectMana->node().children().size(), 20U);
    // Switching the field off must end the running puffs and also free their places, or the next
    // round could not show 20 again.
    field.setActive(false);
    field.setActive(true);
    EXPECT_TRUE(spriteEffects().empty());
    askForMany();
    runSeconds(0.3);
    EXPECT_EQ(spriteEffects().size(), 20U);
}

TEST_F(SpriteEffects, AnArrayEffectGivesEachFrameItsAlphaAndScale) {
    const float alphas[] = {1, 0.5f};
    const float scales[] = {1, 3};
    const auto frames = engine::spriteFrames("effects/puff").first(2);
    auto& effect = effects.generalSpriteEffectMana->GetPoolObj_Simple2_DataArray();
    effect.Set(0, 0, 2, 0, 0.09f, frames, alphas, scales);
    // At 60 frames a second, 0.09 seconds is 5.4 frames, so the picture changes on the sixth.
    runFrames(5);
    EXPECT_EQ(effect.sr.sprite, frames[0]);
    runFrames(1);
    EXPECT_EQ(effect.sr.sprite, frames[1]);
    EXPECT_EQ(effect.sr.color.a, 0.5f);
    // The base scale of 2 times the frame's own 3.
    EXPECT_EQ(effect.TF.scale().x, 6);
    runFrames(6);
    EXPECT_TRUE(spriteEffects().empty());
}

TEST_F(SpriteEffects, PickupsLeaveRoomForBoxesAndAllReachAHeroWhoKeepsMoving) {
    for (int i = 0; i < 50; ++i)
        effects.effectStart_coin({400, 0});
    EXPECT_EQ(spriteEffects().size(), 16U);
    for (int i = 0; i < 50; ++i)
        effects.effectStart_takarabako({400, 0});
    // Coins stop at 16, which leaves room for 23 boxes.
    EXPECT_EQ(spriteEffects().size(), 39U);

    runSeconds(0.5);
    EXPECT_EQ(spriteEffects().size(), 39U);
    // He jumps 600 units every 0.8 seconds, so a pickup that flew to a fixed place would miss him.
    for (int leap = 0; leap < 10; ++leap) {
        hero.setPosition({leap % 2 ? -300 : 300, -330});
        runSeconds(0.8);
    }
    EXPECT_TRUE(spriteEffects().empty());
}

TEST_F(SpriteEffects, AWarningStaysInViewAndLastsAsLongAsTheCharge) {
    auto& enemy = field.addChild("Enemy").add<EnemyOneMana>();
    enemy.poolReadOK = false;
    enemy.enemySizeW = enemy.enemySizeH = 70;
    enemy.modeStartATK = EnemyOneMana::kWindingUp;
    const engine::Node& icon = effects.eneAttackWarningEffect->StartEneAttackWarning(enemy, false)->TF;
    runSeconds(1);
    EXPECT_NEAR(icon.position().y, 70, 3.61);
    EXPECT_NEAR(icon.scale().x, 1.75, 0.101);

    enemy.node().setPosition({-800, 0});
    runSeconds(1);
    // The enemy is far off the left side, so the icon is held 20 inside the view at three quarters
    // of its size.
    EXPECT_NEAR(icon.position().x, 20 - camera.battleCameraSE->cameraW / 2, 3.21);
    EXPECT_NEAR(icon.scale().x, 1.75 * 0.75, 0.101);

    enemy.modeStartATK = EnemyOneMana::kIdle;
    runSeconds(0.15);
    // When the charge ends the icon fades, and it is still there after 0.15 seconds. A dead
    // enemy's icon, below, must be gone within 0.1.
    EXPECT_EQ(spriteEffects().size(), 1U);
    runSeconds(0.2);
    EXPECT_TRUE(spriteEffects().empty());

    effects.eneAttackWarningEffect->StartEneAttackWarning(enemy, true);
    enemy.isDead = true;
    runSeconds(0.1);
    EXPECT_TRUE(spriteEffects().empty());
}

TEST_F(SpriteEffects, APhasedFlipBookLoopsAsItIsTold) {
    const auto frames = engine::spriteFrames("effects/puff");
    engine::Node& node = field.addChild("Book");
    auto& book = node.add<SpriteEffect>();
    book.sr = &node.add<engine::SpriteRenderer>();
    // Slightly less than a sixtieth of a second, so every frame shows the next picture.
    book.frameUpdTime = 0.016f;
    book.startSpA = frames.subspan(0, 2);
    book.loopSpA = frames.subspan(2, 2);
    book.endSpA = frames.subspan(4, 1);
    // Returns the index of the picture seen on each frame. end() is called once endAfter pictures
    // have been seen, and the default 0 never matches. The limit of 30 stops a book that would not
    // end.
    const auto play = [&](std::size_t endAfter = 0) {
        std::string seen;
        for (runFrames(1); node.activeSelf() && seen.size() < 30; runFrames(1)) {
            seen += std::to_string(std::ranges::find(frames, book.sr->sprite) - frames.begin());
            if (seen.size() == endAfter) book.end();
        }
        return seen;
    };

    book.startAnime(0, 0, 0);
    EXPECT_EQ(play(), "014");
    EXPECT_TRUE(book.isPoolOK);
    book.startAnime_startOnly_endDelete(0, 0);
    EXPECT_EQ(play(), "01");
    // A whole number counts the passes through the loop: 01, then 23 twice, then 4.
    book.startAnime(0, 0, 2);
    EXPECT_EQ(play(), "0123234");
    book.startAnime(0, 0, 100);
    // end() comes at picture 2. The pass is finished with 3 before the end picture follows.
    EXPECT_EQ(play(3), "01234");
    // A fraction is not a pass count. Here 0.16 gives three passes, and end() at the third picture
    // does not shorten them.
    book.startAnime(0, 0, 0.16f);
    EXPECT_EQ(play(3), "012323234");
}

} // namespace
