/*
 * Checks the pooled damage numbers: their digits, their motion and how the pool limits them. show
 * forwards to OnDamegeText, which returns the number it started or null when it refuses. read
 * turns the visible sprites back into text, so the tests compare what is on screen and not a
 * stored value.
 */
#include "combat/effects/damage_numbers.h"
#include "support/field_test.h"

#include <cmath>
#include <set>

using engine::Vec2;

namespace {

class DamageNumbers : public FieldTest {
protected:
    DamegeText* show(double value, Vec2 place = {0, 0}, int kind = EffectNumMana::kDamage, float speed = 1) {
        return numbers.OnDamegeText(value, place, kind, 1, speed);
    }
    // Its figures as they stand from left to right.
    std::string read(const DamegeText& number) const {
        // Sorted by x because the order of the child nodes need not be the reading order.
        auto digits = shownUnder(number.node());
        std::ranges::sort(digits, {}, [](const auto* digit) { return digit->node().position().x; });
        std::string text;
        for (const auto* digit : digits)
            text += std::to_string(std::ranges::find(numbers.num1, digit->sprite) - numbers.num1.begin());
        return text;
    }

    EffectNumMana& numbers = *effects.effectNumMama;
};

TEST_F(DamageNumbers, ShowTheWholePartOfAnyValueWithNoDigitLeftOver) {
    // Values are capped at ten nines and cut, not rounded. Negative values and NaN read as 0.
    const std::pair<double, const char*> cases[] = {{1e14, "9999999999"},       {123.7, "123"}, {0.9, "0"},
                                                    {9081726354, "9081726354"}, {-5, "0"},      {NAN, "0"}};
    for (const auto& [value, text] : cases) {
        const DamegeText& number = *show(value);
        EXPECT_EQ(read(number), text);
        runSeconds(0.5);
        EXPECT_EQ(read(number), "");
    }
}

TEST_F(DamageNumbers, RiseFlattenAndFollowTheirTargetWhileItLasts) {
    engine::Node& enemy = field.addChild("Enemy");
    DamegeText& number = *show(345, {100, 50});
    number.setTrackTF(&enemy);
    const engine::Node& lowest = number.num19SR[0]->node();
    EXPECT_FLOAT_EQ(lowest.position().y, -5.2f);

    enemy.setPosition({30, 0});
    runFrames(24);
    // The number's own x settles at 85, and the enemy's move of 30 is added to it.
    EXPECT_NEAR(number.node().position().x, 100 - 15 + 30, 1e-3);
    EXPECT_NEAR(number.node().position().y, 50 + 0.4 * 23, 1e-3);
    EXPECT_FLOAT_EQ(number.node().scale().x, 1.2f);
    EXPECT_NEAR(lowest.position().y, 0, 0.3);

    // Once the target is gone its offset is dropped, and x falls back to 85.
    enemy.destroy();
    runFrames(2);
    EXPECT_NEAR(number.node().position().x, 85, 1e-3);
}

TEST_F(DamageNumbers, OnlyThePlainKindTakesTheCallersSpeed) {
    const DamegeText& plain = *show(1, {0, 0}, EffectNumMana::kPlain, 0.5f);
    const DamegeText& damage = *show(1, {0, 0}, EffectNumMana::kDamage, 0.5f);
    runSeconds(0.7);
    EXPECT_TRUE(plain.isShowing());
    // A damage number at normal speed is gone within 0.5 seconds, so this one ignored the 0.5 it
    // was given.
    EXPECT_FALSE(damage.isShowing());
}

TEST_F(DamageNumbers, ACrowdIsThinnedAndAFullPoolRestartsOneOfTheFirst) {
    std::set<DamegeText*> first;
    for (int i = 0; i < 10; ++i)
        first.insert(show(1, {80, 0}));
    EXPECT_EQ(first.size(), 10U);
    // Ten numbers already crowd this spot. The eleventh is refused here but accepted further away.
    EXPECT_EQ(show(1, {80, 0}), nullptr);
    EXPECT_NE(show(1, {300, 0}), nullptr);

    // Blocked hits are not thinned: 39 more bring the 11 shown so far to 50, and the next must
    // take over an old one.
    for (int i = 11; i < 50; ++i)
        EXPECT_FALSE(first.contains(show(0, {80, 0}, EffectNumMana::kBlocked)));
    EXPECT_TRUE(first.contains(show(0, {80, 0}, EffectNumMana::kBlocked)));
    EXPECT_EQ(numbers.node().children().size(), 50U);
}

} // namespace
