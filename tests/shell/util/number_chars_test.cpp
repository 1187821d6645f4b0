/*
 * Checks that numbers are cut, not rounded, to their whole part and get the right sign, prefix and
 * unit.
 */
#include "data/localize.h"
#include "data/localize_data.h"
#include "shell/util/number_chars.h"

#include <gtest/gtest.h>

TEST(NumberChars, GivesTheWholePartWithItsSignAndMarks) {
    EXPECT_EQ(QVRExt::GetCharA_Num(0), "0");
    EXPECT_EQ(QVRExt::GetCharA_Num(99.5), "99");
    EXPECT_EQ(QVRExt::GetCharA_Num(-9.5), "-9");
    EXPECT_EQ(QVRExt::GetCharA_Num(1234567890123456.0), "1234567890123456");
    // The sign and the 309 digits of 1e308 make 310 characters.
    EXPECT_EQ(QVRExt::GetCharA_Num(-1e308).size(), 310U);
    EXPECT_EQ(QVRExt::GetCharA_Num_OP(120.5f, false, true), "120%");
    EXPECT_EQ(QVRExt::GetCharA_Num_OP(120.5f, true, true), "x120%");
}

TEST(NumberChars, SecondsFollowTheLanguage) {
    L::start({}, L::E::JA, L::E::EN);
    EXPECT_EQ(QVRExt::GetCharA_Num_Sec(3.2f), "3秒");
    // Japanese now stands second, and the unit is the plain s, so the first language decides.
    L::start({}, L::E::KO, L::E::JA);
    EXPECT_EQ(QVRExt::GetCharA_Num_Sec(3.2f), "3s");
}
