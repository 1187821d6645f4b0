/*
 * Prices items, skills and skill slots from tables by rarity or slot level. A shop price starts
 * from the plain cost and is then rounded to a tidier figure, while a crystal price is worked out
 * from a coin price that the caller supplies.
 */
#include "data/items/item.h"
#include "data/rules/level_curve.h"
#include "data/rules/shop_rules.h"
#include "engine/core/math.h"
#include "shell/util/log.h"

#include <cmath>

namespace GameConst_Shop {
namespace {

// By rarity, from 1.
constexpr int kListedRarities = 7;
constexpr double kItemPrices[kListedRarities] = {500, 1000, 3500, 7000, 14000, 40000, 60000};
constexpr double kSkillPrices[kListedRarities] = {350, 700, 1400, 2800, 7000, 16000, 36000};
constexpr double kSkillSellPrices[kListedRarities] = {50, 100, 200, 500, 1000, 1500, 3000};
// For each rarity beyond those.
constexpr double kItemPriceStep = 100000;
constexpr double kSkillPriceStep = 70000;

constexpr double kCoinsPerCrystal = 300;

// -1 marks the end of the table, not a price: callers get it for every slot from 12 on.
constexpr curve::Step<double> kSlotUnlockPrices[] = {{0, 0},       {4, 500},   {5, 2000},  {6, 7000},
                                                     {7, 20000},   {8, 40000}, {9, 80000}, {10, 100000},
                                                     {11, 200000}, {12, -1}};
constexpr curve::Step<double> kSlotLevelPrices[] = {{0, 10000}, {3, 15000}, {5, 20000},
                                                    {7, 30000}, {9, 40000}, {11, -1}};

} // namespace

double GetShopCost(const ItemOne& item) {
    const double price = std::floor(GetCost(item.BLV, item.ShopCost_s, item.isSkill) / 10) * 10;
    // A raw 1297 is cut to 1290 and then raised to 1300; a raw 1314 is cut to 1310 and then
    // lowered to 1300. The price is a whole number by now, so the exact comparisons hold.
    const double ending = std::fmod(price, 100);
    return ending == 90 ? price + 10 : ending == 10 ? price - 10 : price;
}

double GetCost(int boxlv, float cost_s, bool isSkill) {
    if (boxlv < 1) {
        QVRLog::LogError("boxlv未設定のコスト:" + engine::toText(boxlv));
        return 0;
    }
    // Past the table the step replaces the listed price: an item of level 8 costs 100000 and one
    // of level 9 costs 200000.
    const double base = boxlv <= kListedRarities
                            ? (isSkill ? kSkillPrices : kItemPrices)[boxlv - 1]
                            : (isSkill ? kSkillPriceStep : kItemPriceStep) * (boxlv - kListedRarities);
    return base * (1 + cost_s);
}

int GetCrystalCost(double coinCost) {
    // Coins 0 to 299 cost 1 crystal and 300 cost 2, so an exact multiple already moves up.
    return engine::toInt(std::trunc(coinCost / kCoinsPerCrystal) + 1);
}

double GetSkillSellCost(int boxlv) {
    // The line carries on from the table's 3000 at level 7: level 8 sells for 5000, level 9 for
    // 7000.
    return boxlv >= 1 && boxlv <= kListedRarities ? kSkillSellPrices[boxlv - 1] : 2000.0 * boxlv - 11000;
}

double GetSlotUnlockCost(int slotID) {
    return valueAt(slotID, kSlotUnlockPrices);
}

double GetSlotSkillLVUPCost(int slotLV) {
    return valueAt(slotLV, kSlotLevelPrices);
}

} // namespace GameConst_Shop
