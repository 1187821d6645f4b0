// The reward and town curves on both sides of each level at which they step. The figures were worked out
// apart from the code, so a change here is a change of balance.
#include "data/rules/reward_rules.h"
#include "data/rules/route_rules.h"
#include "rules_fixture.h"
#include "thresholds.h"

#include <set>

using namespace GameConst_Item;

namespace {

// The curves and the tests' own generators share this seed, so a test can repeat the draw inside a
// rule and take it out of the result.
constexpr int kSeed = 7;

class RewardCurves : public RulesFixture {
protected:
    // The lowest and the highest result above 0 on many nodes of one level.
    template <class Rule>
    std::pair<int, int> spread(int level, Rule rule) {
        std::set<int> results;
        for (int i = 0; i < 150; ++i)
            results.insert(rule(node(level)));
        // A node that pays nothing of the kind gives 0 and must not count as the lowest. At least
        // one result has to remain, since the next line reads both ends of the set.
        results.erase(0);
        return {*results.begin(), *results.rbegin()};
    }
};

TEST_F(RewardCurves, Coins) {
    // In hundredths of a coin, and with the draw taken out again.
    stage.Coin_s = 99;
    const float draw = engine::Random(kSeed).value();
    const auto curve = [&](int level) {
        // Restarts the sequence on each call, so each level meets the same draw as the one taken
        // above.
        const SeededSection section(kSeed);
        // Undoes 28 + 2 × draw + curve × (0.9 + 0.1 × draw). With a curve of 6 and a draw of 0.5
        // the rule gives 28 + 1 + 5.7 = 34.7 coins, which this line turns back into 6.
        return (SetGetBattleCoin(node(level), false) / 100.0 - 28 - 2 * draw) / (0.9 + 0.1 * draw);
    };
    // clang-format off
    expectSteps("coins", curve, {
        {3, 6, 7.4}, {4, 7.4, 10.2}, {5, 10.2, 10}, {6, 10, 12.8}, {7, 12.8, 11.96}, {12, 23.48, 24.36},
        {16, 31.4, 39.13}, {20, 44.31, 54.04}, {22, 55.77, 55.5}, {25, 58.95, 58.68}, {30, 62.96, 71.99},
        {40, 81.32, 87.36}, {50, 94.81, 105.44}, {60, 111.04, 131.66}, {70, 137.26, 141.88},
        {80, 146.89, 151.26}, {100, 158.35, 178.72}, {200, 205.41, 215.63}}, 0.02);
    // clang-format on
    expectSteps("a boss's coins", [](int level) { return GetBossCoinBonus(float(level)); },
                {{50, 0.3, 0.7}, {75, 0.7, 1.4}, {100, 1.4, 2}, {150, 2, 2.5}, {200, 2.5, 3}});
}

TEST_F(RewardCurves, TheItemSumOfOlderRuns) {
    const auto sum = [](float leastShare) {
        return [leastShare](int level) {
            const SeededSection section(kSeed);
            // Takes out the fixed 3 and the random share. At level 7 of version 133 the curve is
            // 8, so the rule itself gives between 3 + 8 × 0.75 = 9 and 3 + 8 × 0.99 = 10.92.
            return (GetItemSumLV(level) - 3) / engine::Random(kSeed).range(leastShare, 0.99f);
        };
    };
    // clang-format off
    mainRecord().game1StartVer.setValue(133);
    expectSteps("version 133", sum(0.75f), {
        {8, 8, 11}, {40, 42, 45.5}, {50, 50, 60.5}, {75, 68.75, 74}, {100, 80, 85.12}, {120, 87.5, 92.62},
        {200, 101.25, 106.31}, {250, 109.38, 114.44}}, 0.01);
    mainRecord().game1StartVer.setValue(-1);
    expectSteps("a first run", sum(0.7f), {{75, 68.75, 79}}, 0.01);
    // clang-format on
}

TEST_F(RewardCurves, RingsGrowRarerWithEachOneFound) {
    // Rings found, the last level of a cut, the factor beyond it, and the cut.
    const std::tuple<int, int, double, double> cases[] = {
        {0, 20, 0.44, 1},
        {1, 20, 0.28, 1},
        {2, 20, 0.14, 0.5},
        {3, 25, 0.11, 0.5},
        {4, 30, 0.11 / 1.85, 0.5},
        {5, 45, 0.11 / 2.7, 0.5},
        {6, 75, 0.11 / 3.55, 0.5},
        {7, 100, 0.11 / 4.4, 0.4},
        {8, 130, 0.088 / 5.25, 0.4 * 0.8},
        {8, 160, 0.11 / 5.25, 0.8},
        {9, 180, 0.066 / 6.1, 0.5 * 0.6},
        {9, 210, 0.11 / 6.1, 0.6},
        {10, 240, 0.066 / 6.95, 0.4 * 0.6},
        {10, 270, 0.11 / 6.95, 0.6},
        {11, 300, 0.11 / 7.8, 0.3},
        {12, 300, 0, 1},
    };
    // With 2 rings, level 21 gives 0.14 and level 20 gives 0.07. Where a count has two rows the
    // cuts are nested: with 8 rings, level 131 still lies under the cut at 160, hence 0.088 = 0.8
    // × 0.11.
    for (const auto& [rings, level, beyond, cut] : cases) {
        EXPECT_NEAR(ringScarcity(rings, level + 1), beyond, 1e-6) << rings << " rings";
        EXPECT_NEAR(ringScarcity(rings, level), beyond * cut, 1e-6) << rings << " rings";
    }
    // The cuts of lower counts still apply: level 20 is within those at 30, 25 and 20, and three
    // halvings make an eighth.
    EXPECT_NEAR(ringScarcity(4, 20), 0.11 / 1.85 / 8, 1e-6) << "three cuts at once";
}

TEST_F(RewardCurves, FirstClearSkills) {
    // The rarities as the digits of one number. Only a group that leads to a town gives any.
    const auto rarities = [&](int level) {
        MapInfoOne_OPD& boss = node(level);
        // The town hangs below the boss, which makes the boss's group one that leads to a town. It
        // has to exist before the bonuses are asked for.
        node(level, TENum::MapBonusType::Town, &boss);
        int digits = 0;
        for (const GetBattleOtherBonus& bonus : boss.GetFirstBounus())
            digits = 10 * digits + bonus.Skill_LV;
        return digits;
    };
    expectSteps("rarities", rarities, {{2, 1, 2}, {6, 2, 22}, {30, 22, 32}, {60, 32, 43}, {90, 43, 43}});
    EXPECT_FALSE(IsSkillKakutei(node(2)));
}

TEST_F(RewardCurves, GuildQuests) {
    const auto coins = [](const MapInfoOne_OPD& quest) { return quest.GetGuildBounus().at(0).coin; };
    const auto crystals = [](const MapInfoOne_OPD& quest) { return quest.GetGuildBounus().at(0).crystal; };
    const auto rings = [](const MapInfoOne_OPD& quest) { return quest.GetGuildBounus().at(1).brokenSlot; };
    const auto rarity = [](const MapInfoOne_OPD& quest) { return quest.GetGuildBounus().at(2).Skill_LV; };
    // Entry 0 is read for both coins and crystals, so spread must drop the quests that give 0 of
    // the one being measured.
    EXPECT_EQ(spread(60, coins), std::pair(1000, 2000));
    EXPECT_EQ(spread(60, crystals), std::pair(1, 3));
    EXPECT_EQ(spread(60, rings), std::pair(1, 1));
    expectSteps(
        "fewest coins", [&](int level) { return spread(level, coins).first; },
        {{61, 1000, 1250}, {81, 1250, 1500}, {121, 1500, 1750}, {201, 1750, 2000}, {301, 2000, 2250}});
    expectSteps("lowest rarity", [&](int level) { return spread(level, rarity).first; }, {{45, 4, 5}});
    expectSteps("highest rarity", [&](int level) { return spread(level, rarity).second; },
                {{30, 4, 5}, {80, 5, 6}});
}

TEST_F(RewardCurves, Blacksmiths) {
    // The two ends of the range move apart from each other: the lowest reaches 6 at level 80, the
    // highest reaches 7 at 84, and the lowest follows to 7 at 108.
    expectSteps("lowest level", [&](int level) { return spread(level, GameConst_Town::KaziyaLV).first; },
                {{25, 2, 3}, {40, 3, 4}, {80, 5, 6}, {108, 6, 7}});
    expectSteps("highest level", [&](int level) { return spread(level, GameConst_Town::KaziyaLV).second; },
                {{56, 4, 5}, {84, 6, 7}});
}

TEST_F(RewardCurves, TheSwordLeavesTheMiddleOnFourEarlyLevels) {
    const auto from = [&](float place) {
        return [this, place](int level) { return GameConst_Stage::MapLV_MapSordPos(node(level), place); };
    };
    // Levels 4 to 7 give 0.25, 0.23, 0.22 and 0.27, and level 8 is back at 0.3. The right side
    // mirrors the left around 0.5, so the middle stays put.
    expectSteps("left", from(0.3f), {{4, 0.3, 0.25}, {6, 0.23, 0.22}, {8, 0.27, 0.3}});
    expectSteps("right", from(0.7f), {{4, 0.7, 0.75}});
    expectSteps("middle", from(0.5f), {{4, 0.5, 0.5}});
}

} // namespace
