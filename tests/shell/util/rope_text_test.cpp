/*
 * Checks the reusable text buffer: how it writes numbers, how it grows, and what stays in it after
 * a shorter text. Its written length and its capacity are separate, and several results here
 * depend on that difference.
 */
#include "shell/util/rope_text.h"

#include <gtest/gtest.h>

#include <climits>

TEST(RopeText, WritesDoublesWithSevenSignificantDigits) {
    // A tie goes to the even digit: 1234568.5 stays at 1234568, and 123456.75 becomes 123456.8.
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},
        {2, "2"},
        {100, "100"},
        {0.001, "0.001"},
        {-12.25, "-12.25"},
        {1.0 / 3, "0.3333333"},
        {3.14159265, "3.141593"},
        {123456.75, "123456.8"},
        {0.99999999, "1"},
        {1234567.8, "1234568"},
        {1234568.5, "1234568"},
        {1e20, "100000000000000000000"},
    };
    RopeText rope(0);
    for (const auto& [value, text] : cases)
        EXPECT_EQ(rope.Set(value).ToString(), text);
}

TEST(RopeText, ChainsAppendsAndCountsCodePoints) {
    RopeText rope(4);
    EXPECT_EQ(rope.Set("残り").ToString(), "残り");
    EXPECT_EQ(rope.length(), 2U);
    EXPECT_EQ(rope.Append(' ').Append(INT_MIN).Append(U'秒').ToString(), "残り -2147483648秒");
    EXPECT_EQ(rope.Clear().ToString(), "");
}

TEST(RopeText, GrowsByATenthOrToWhatIsNeeded) {
    // A tenth more than 50 is 55. The number asks for 16 places after the 45 written, so 61 wins,
    // while a single character after 50 needs just 51 and gets 55.
    EXPECT_EQ(RopeText(50).Append(std::string(45, 'a')).Append(7).capacity(), 61U);
    EXPECT_EQ(RopeText(50).Append(std::string(50, 'a')).Append('b').capacity(), 55U);
}

TEST(RopeText, LeftoversCountInAComparisonUntilTheyAreZeroed) {
    RopeText used(8);
    RopeText fresh(8);
    // The shorter text leaves "cdef" behind it in the buffer, which the comparison still sees.
    used.Set("abcdef").Set("ab");
    fresh.Set("ab");
    EXPECT_FALSE(used.IsEqual(fresh));

    RopeText copy(8);
    EXPECT_TRUE(copy.Set(used).IsEqual(used));
    EXPECT_EQ(copy.ToString(), "ab");

    used.GetCharAndEmptyDel();
    EXPECT_TRUE(used.IsEqual(fresh));
    // The same text in buffers of different capacity is not equal.
    EXPECT_FALSE(RopeText(9).Set("ab").IsEqual(fresh));
}
