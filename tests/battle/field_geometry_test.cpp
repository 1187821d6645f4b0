/*
 * Checks how shares of the field turn into x positions and back when the sword stands off centre.
 */
#include "battle/field_geometry.h"

#include <gtest/gtest.h>

TEST(FieldGeometry, SharesRunFromAnOffCentreSwordToEachBoundary) {
    Config::setKyoukaiLine(0.98f);
    Config::SetMapSordPos_x(0.35f);
    // The boundary lies at 784 and 0.35 counts from the left one: (2 * 0.35 - 1) * 784 = -235.2.
    EXPECT_NEAR(Config::mapSordX, -235.2f, 0.001f);
    for (const float share : {-1.0f, -0.25f, 0.0f, 0.5f, 1.0f})
        EXPECT_NEAR(Config::GetEnemyABSPosX(Config::GetMapPosX(share)), std::abs(share), 1e-5f);
    EXPECT_FLOAT_EQ(Config::GetMapPosX(-1), -784);
    // Beyond the boundary the share stays at 1.
    EXPECT_EQ(Config::GetEnemyABSPosX(2000), 1);
    EXPECT_FLOAT_EQ(Config::GetEnemyABSPosX_MyKyoukai(637), 1);
    EXPECT_NEAR(Config::GetMapSordPosV2HRand_OutWallX(1, 500, 2).x, -235.2f + 15 + 54, 0.001f);
    EXPECT_NEAR(Config::GetMapSordPosV2HRand_OutWallX(0, -500, 1).x, -235.2f - 27, 0.001f);
}
