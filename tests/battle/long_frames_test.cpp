// Battles through frames of the longest length that the game allows, as on a phone that stalls now and then.
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_pool.h"
#include "battle/field_geometry.h"
#include "battle/modes/normal_battle.h"
#include "battle/staging/common_staging.h"
#include "combat/hero/hero.h"
#include "drive/bot/bot.h"
#include "engine/core/clock.h"
#include "support/game_test.h"

#include <cmath>

namespace {

// An enemy comes in beyond the outer line by half its drawn width, which a random scale may make larger than
// its body; its feet may sink a little into the ground.
constexpr float kSinking = 10;
// The first group stands further out still, up to this far beyond nine tenths of the way to the boundary
// line.
constexpr float kFirstGroupMargin = 250;

float farthestX(const EnemyOneMana& enemy) {
    const float firstGroup =
        kFirstGroupMargin + std::max(Config::GetMapPosX(0.9f), -Config::GetMapPosX(-0.9f));
    return std::max(Config::blackLastKyoukaiLine + enemy.enemySizeW, firstGroup);
}

bool isFinite(engine::Vec2 place) {
    return std::isfinite(place.x) && std::isfinite(place.y);
}

// What must hold in every frame of a battle, however long the frame.
void expectSound() {
    const MainBattleMana_NormalType& battle = *MainBattleMana_NormalType::inst;
    ASSERT_TRUE(std::isfinite(battle.HP) && battle.HP <= battle.HPM) << battle.HP << " of " << battle.HPM;
    ASSERT_TRUE(std::isfinite(battle.StagePlayTime));
    const engine::Vec2 hero = MyMana::inst->node().position();
    ASSERT_TRUE(isFinite(hero) && std::abs(hero.x) <= Config::MyKyoukaiLine + 1) << hero.x;
    for (const EnemyOneMana* enemy : EnemyMana_CommonType::inst->GetEnemyLifeList()) {
        const engine::Vec2 place = enemy->TF.position();
        ASSERT_TRUE(isFinite(place));
        ASSERT_LE(std::abs(place.x), farthestX(*enemy));
        ASSERT_GE(place.y, Config::gameGamenZimenY - kSinking);
        ASSERT_LE(place.y, Config::gameGamenU);
    }
}

class LongFrames : public GameTest, public testing::WithParamInterface<const char*> {};

// Half the frames last a third of a second: the bot still wins, loses or plays on, and nothing leaves the
// field or turns into nonsense meanwhile.
TEST_P(LongFrames, LeaveTheBattleSound) {
    drive::Session& session = startOnMap(GetParam());
    session.stutter(0.5);
    int longFramesInFight = 0;
    session.afterFrame = [&] {
        if (HasFatalFailure() || !MyMana::inst || !MainBattleMana_NormalType::inst) return;
        if (BattleAnimeMana_CommonType::IsEnemyAndPlayer_UpdPause()) return;
        longFramesInFight += engine::realDeltaTime() >= engine::kLongestFrame;
        expectSound();
    };
    drive::Bot bot(session, 1);
    bot.play(2);
    EXPECT_EQ(bot.surprises, std::vector<std::string>());
    EXPECT_EQ(bot.battles.size(), 2u);
    EXPECT_GT(longFramesInFight, 100);
}

// Enemies on the ground and in the air, every family of skill, and the largest enemies.
INSTANTIATE_TEST_SUITE_P(, LongFrames, testing::Values("level-60", "blades", "magic", "level-250"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
