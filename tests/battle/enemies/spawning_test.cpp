/*
 * Checks who enters the field, what they carry and how they come in. `AddEne_OutMap` draws from
 * three queues of records, for normal enemies, wave bosses and last bosses, and the battle's phase
 * and the limits on the field decide who may come. Coins and rewards are laid on records while
 * these are still queued, so they travel with the enemy. The arena's slimes work differently:
 * there a serial number decides size, strength and colours.
 */
#include "battle/enemies/spawning/entrances.h"
#include "battle/enemies/spawning/normal_spawner.h"
#include "battle/enemies/spawning/slime_recipe.h"
#include "battle/enemies/spawning/slime_spawner.h"
#include "battle/modes/normal_battle.h"
#include "data/rules/reward_slot.h"
#include "support/enemy_test.h"

using Queue = EnemyMana_NormalType_AddMana::Queue;

namespace {

class EnemySpawning : public EnemyTest {
protected:
    // Holds the addresses of the records, which lets a test recognise an enemy by comparing
    // pointers. A count of 0 gives an empty queue.
    Queue queueOf(int count, const EnemyData_DatabaseOne& kind) {
        Queue queue;
        for (int i = 0; i < count; ++i)
            queue.push_back(&recordOf(kStands, kind));
        return queue;
    }
    void fillQueues(int normal, int waveBosses, int lastBosses) {
        queues.battleAddEnemyList = queueOf(normal, kindOf());
        queues.battleAddWaveEnemyList = queueOf(waveBosses, kindOf());
        queues.battleAddBossEnemyList = queueOf(lastBosses, kindOf());
    }
    // The record of whoever comes next, or null.
    const EnemyData_OnPlayerData* next() {
        // A call may bring nobody, which shows as an unchanged count; the last active enemy would
        // then be an older one, or there would be none to read.
        const int before = pool().enemyActiveTimes;
        spawner.AddEne_OutMap();
        return pool().enemyActiveTimes > before ? pool().enemyActiveList.back()->battleAndEnemyData : nullptr;
    }

    EnemyMana_NormalType& spawner = *EnemyMana_NormalType::inst;
    // Reached through `spawner`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    EnemyMana_NormalType_AddMana& queues = spawner._EnemyMana_AddMana;
};

TEST_F(EnemySpawning, WaveBossesComeFirstAndLastBossesOnlyInTheirPhase) {
    fillQueues(1, 2, 1);
    // Noted before the first draw, since a record leaves its queue when its enemy comes out.
    const auto normal = queues.battleAddEnemyList[0];
    const auto waveBoss = queues.battleAddWaveEnemyList[0];
    const auto lastBoss = queues.battleAddBossEnemyList[0];
    // Allows a single wave boss, so the second stays queued and the third call finds nobody.
    spawner._MainBattleMana->waveMobEnemyTimes = 1;
    EXPECT_EQ(next(), waveBoss);
    EXPECT_EQ(next(), normal);
    EXPECT_EQ(next(), nullptr);
    // The last boss was queued from the start, yet the call above returned null; the change of
    // phase lets it out.
    MainBattleMana_CommonType::OnBossNow();
    EXPECT_EQ(next(), lastBoss);
    EXPECT_EQ(spawner._MainBattleMana->addEnemyTimes, 3);
    EXPECT_TRUE(spawner.IsNormalEnemyAllDead());
}

TEST_F(EnemySpawning, AKindAtItsLimitOrAFullFieldKeepsEnemiesQueued) {
    // A copy, so the limit of 2 does not spread to records that use the default kind.
    EnemyData_DatabaseOne limited = kindOf();
    limited.parame.ER_Max = 2;
    queues.battleAddEnemyList = queueOf(4, limited);
    const auto other = queues.battleAddEnemyList.emplace_back(&recordOf(kStands));
    next();
    next();
    // Two of the limited kind are out, so the two still queued are passed over for the one behind
    // them. After that nobody may come until one of the two goes back to the pool.
    EXPECT_EQ(next(), other);
    EXPECT_EQ(next(), nullptr);
    pool().enemyActiveList.front()->ForceActiveOff_AndReturnPool();
    EXPECT_NE(next(), nullptr);
    pool().AllForceActiveOFF();

    fillQueues(EnemyMana_CommonType::MAXENEMY + 1, 0, 0);
    // Ends when the field is full, which leaves one of the MAXENEMY + 1 in the queue.
    while (next()) {
    }
    EXPECT_EQ(queues.GetLeftNormalEnemyTimes(), 1);
}

TEST_F(EnemySpawning, EveryCoinAndEveryWonRewardFindsACarrier) {
    const auto coinsIn = [](const Queue& queue) {
        int coins = 0;
        for (const auto* enemy : queue)
            coins += enemy->getBattleCoin;
        return coins;
    };
    fillQueues(4, 0, 1);
    queues.SettingBattleCoin(10);
    // Of 10 coins the last boss gets 7 and the four normal enemies share 3. The 500 coins below
    // check that nothing is lost when the sum is split among six.
    EXPECT_EQ(coinsIn(queues.battleAddEnemyList), 3);
    EXPECT_EQ(coinsIn(queues.battleAddBossEnemyList), 7);
    fillQueues(4, 2, 0);
    queues.SettingBattleCoin(500);
    EXPECT_EQ(coinsIn(queues.battleAddEnemyList) + coinsIn(queues.battleAddWaveEnemyList), 500);

    std::array<GetBattleReward, 4> rewards;
    for (GetBattleReward& reward : rewards) {
        reward.requireEneType = 3;
        // The first reward is not won and must find no carrier; the other three go to the last
        // boss, the wave boss and a normal enemy, in that order.
        reward.isKakutokuOK = &reward != &rewards[0];
    }
    const std::array list{&rewards[0], &rewards[1], &rewards[2], &rewards[3]};
    fillQueues(20, 1, 1);
    queues.SettingR(list);
    EXPECT_EQ(queues.battleAddBossEnemyList[0]->getBattleRewardOne, list[1]);
    EXPECT_EQ(queues.battleAddWaveEnemyList[0]->getBattleRewardOne, list[2]);
    const Queue& normal = queues.battleAddEnemyList;
    const auto place = std::ranges::find(normal, list[3], &EnemyData_OnPlayerData::getBattleRewardOne);
    // Admits index 10 to 17 of 20. If nobody carried the reward, find would return the end, index
    // 20, and the check would fail.
    EXPECT_NEAR(static_cast<double>(place - normal.begin()), 13.5, 3.5);

    // With nobody to carry anything, both calls just have to return.
    fillQueues(0, 0, 0);
    queues.SettingR(list);
    queues.SettingBattleCoin(10);
}

TEST_F(EnemySpawning, EveryEntranceEndsOnItsSideOfTheFieldFacingTheSword) {
    for (int spot = 0; spot <= 9; ++spot) {
        // The three bits choose air or ground, the side, and warping in or not: 5 is binary 101, a
        // hovering enemy that warps in on the left.
        for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
            EnemyData_OnPlayerData& record = recordOf(variant & 1 ? kHovers : kStands);
            record.addTobidasiPos = spot;
            record.left_right = variant & 2 ? 1 : -1;
            record.addOut_addWarp = variant & 4 ? 1 : 0;
            EnemyOneMana& enemy = take(record);
            entrance::bringIn(enemy);
            // Checked before time passes: whoever does not warp starts beyond the outer line.
            EXPECT_EQ(std::abs(enemy.TF.position().x) > Config::blackLastKyoukaiLine, !(variant & 4));
        }
    }
    game.wait(4);
    for (const EnemyOneMana* enemy : pool().enemyActiveList) {
        const int side = enemy->battleAndEnemyData->left_right;
        EXPECT_EQ(enemy->TF.scale(), engine::Vec2(-side, 1));
        // The product folds both sides into one check: x -500 on side -1 counts as 500.
        EXPECT_LT(enemy->TF.position().x * static_cast<float>(side), Config::kyoukaisen);
        EXPECT_EQ(enemy->TF.position().y == kGround, enemy->battleAndEnemyData->Ground_Air == 0);
    }
}

TEST_F(EnemySpawning, SlowMotionMovesThemOnEveryFifthStep) {
    EnemyOneMana& enemy = spawn(recordOf(kHovers), {300, 0});
    enemy.SetVecD(100, 0, 0);
    spawner.StopUPD(1);
    for (int i = 1; i <= 5; ++i) {
        spawner.FUPD();
        // Four steps leave it at 300 and the fifth moves it by 4.5 in one go.
        EXPECT_NEAR(enemy.TF.position().x, i < 5 ? 300 : 304.5f, 0.001f);
    }
}

TEST_F(EnemySpawning, TheArenaFillsInBurstsAndCountsOnlyWhatItMade) {
    // The count stands at 30 before the first slime is made, so the last check expects 30 plus
    // those spawned.
    EXPECT_EQ(arena().addEnemyTimes, 30);
    EnemyMana_SlimeTougizyouType& slimes = *EnemyMana_SlimeTougizyouType::inst;
    slimes.UPD();
    EXPECT_EQ(pool().enemyActiveTimes, 14);
    for (int frame = 0; frame < 600; ++frame)
        slimes.UPD();
    // Nobody is killed during the 600 frames, so this also shows that the bursts stop at the cap.
    EXPECT_EQ(pool().enemyActiveTimes, EnemyMana_CommonType::MAXENEMY);
    EXPECT_EQ(arena().addEnemyTimes, 30 + EnemyMana_CommonType::MAXENEMY);
}

TEST(SlimeRecipe, TheSerialDecidesSizeAndStrength) {
    struct Case {
        int serial, size, outline;
        bool blocks;
        float atk, hp, speed;
    };
    // Strength does not simply rise with the serial: 2535 has more attack and health than 2500 but
    // is slower.
    const Case cases[] = {
        {0, 3, 0, true, 4.5f, 0.85f, 1.2f},
        {2, 0, 0, false, 4.5f, 0.68f, 1.2f},
        {7, 1, 0, true, 4.5f, 0.85f, 1.2f},
        {29, 1, 0, false, 4.5076f, 0.91f, 1.2016f},
        {551, 1, 0, true, 5.089f, 3.88f, 1.276f},
        {2500, 2, 0, false, 6.828f, 32.796f, 1.4893f},
        {2535, 4, 2, true, 6.8383f, 65.84f, 1.4801f},
        {3870, 5, 1, true, 7.5204f, 295.72f, 1.5775f},
        {5150, 6, 1, true, 8.3617f, 1340.1f, 1.6246f},
        {8240, 7, 1, true, 9.4697f, 6008.6f, 1.7111f},
        {21630, 8, 1, true, 11.51f, 51336, 1.943f},
    };
    const EnemyData_DatabaseOne kind({}, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        const EnemyData_OnPlayerData slime = slimeRecipe::MakeAllOneEnemy(c.serial, kind, 0);
        EXPECT_EQ(slimeRecipe::sizeOf(c.serial), c.size);
        EXPECT_EQ(slime.srOutLine, c.outline);
        EXPECT_EQ(slime.blcokNKTimes > 0, c.blocks);
        // Ratios are compared because health runs from 0.68 to 51336, and no single absolute slack
        // would suit both ends.
        EXPECT_NEAR(slime.GetATK_x() / c.atk, 1, 0.0002);
        EXPECT_NEAR(slime.GetHPM_x() / c.hp, 1, 0.0002);
        EXPECT_NEAR(slime.lv_speed_x() / c.speed, 1, 0.0002);
    }
}

TEST(SlimeRecipe, ColoursJoinAsTheArenaGoesOn) {
    const std::pair<int, std::string_view> cases[] = {{709, "0"},      {711, "012"},     {2111, "0123"},
                                                      {4811, "01234"}, {6411, "012345"}, {7801, "345"},
                                                      {6500, "023"}};
    for (const auto& [serial, expected] : cases) {
        // Collects 500 draws so that rare colours turn up: one with a chance of 1 percent would be
        // missed in about 0.7 percent of runs.
        std::string seen;
        for (int i = 0; i < 500; ++i)
            seen += static_cast<char>('0' + slimeRecipe::drawColorType(serial));
        std::ranges::sort(seen);
        // unique drops equal neighbours only, hence the sort: "2010" becomes "0012", then "012".
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen, expected) << serial;
    }
}

} // namespace
