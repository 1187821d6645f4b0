/*
 * Bodies that do nothing when called: each window call returns at once without using its arguments
 * or running the action it was handed, and the slot queries answer with constants, -1 or false,
 * whatever the save holds.
 */
#include "town/blacksmith/slot_purchases.h"
#include "town/shadow_swords/upgrade_window.h"
#include "town/shop/shop_window.h"
#include "town/special_shop/menu_window.h"

void LayerUI_TownShop::open(MapInfoOne_OPD&, const engine::Action&, bool) {}
void KaziyaMana::Open_SlotKaizyo(int, const engine::Action&) {}
void KaziyaMana::Open_SkillSlotUpgrade(int, int) {}
int KaziyaMana::firstLockedSlot() {
    return -1;
}
double KaziyaMana::NextCostSlotOpen() {
    return -1;
}
bool KaziyaMana::IsCoinOKNextCostSlotOpen() {
    return false;
}
void LayerUI_ZidouKougekiKyouka::Open(ItemEXPType) {}
void LayerUI_ZidouKougekiKyouka::OpenAndPlusEXP(ItemEXPType, const engine::OrderedSet<int>&, double) {}
void KakinManaWindow::Open() {}
