// What a town's shop sells, and the prices of towns and the blacksmith.
#pragma once

#include <vector>

class ItemOne;
class MapInfoOne_OPD;
struct TownShopProduct;

namespace GameConst_Shop {

// Replaces `products` with the town's. They are numbered as they are made, and the save marks them sold
// by number, so the order of the steps and of their draws must never change.
void GenerateProducts(const MapInfoOne_OPD& info, std::vector<TownShopProduct>& products);
// Whether this town holds a once-a-run offer. The offer goes to the first town for which `townClear` holds,
// and only if `zyoukenClear` holds at that first look.
bool SetSpecialBonus(int bonusID, const MapInfoOne_OPD& info, bool zyoukenClear, bool townClear);

// The price on the shelf, a round number; and the raw price of a rarity.
double GetShopCost(const ItemOne& item);
double GetCost(int boxlv, float cost_s, bool isSkill);
// What a price in coins comes to in crystals.
int GetCrystalCost(double coinCost);
// The coins for selling a skill.
double GetSkillSellCost(int boxlv);
// The blacksmith's prices for unlocking an equipment slot, and for raising a skill slot to level `slotLV`.
// -1 when there is no such slot or level.
double GetSlotUnlockCost(int slotID);
double GetSlotSkillLVUPCost(int slotLV);

} // namespace GameConst_Shop
