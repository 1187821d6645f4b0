/*
 * Gives minimal bodies to members of the item, skill and growth classes: those with a result
 * return null, zero or an empty container, and those without do nothing, except that Init2
 * publishes the instance. Four of the ItemDataMana_HaveItem members are also defined in
 * owned_items.cpp, so one program can link only one of the two files.
 */
#include "data/items/item_catalog.h"
#include "data/items/owned_units.h"
#include "data/rules/growth.h"
#include "data/skills/skill_catalog.h"
#include "data/skills/weapon_slots.h"

ItemDataMana::ItemDataMana() = default;
ItemDataMana::~ItemDataMana() = default;
// Stores the address of this object, which must therefore outlive every use of `inst`. The table
// is not read.
void ItemDataMana::Init2(const DO_Excel_Item&) {
    inst = this;
}
// Callers have to expect null; the rebuild of the unit lists, for one, passes over such ids.
const ItemOne* ItemDataMana::GetItem(int) {
    return nullptr;
}
int ItemDataMana::GetEqItemTimes(int) const {
    return 0;
}
void ItemDataMana_HaveItem::Puls1HaveItemData(int, int, bool) {}
int ItemDataMana_HaveItem::GetCurrentHaveItemTimes(int) const {
    return 0;
}
int ItemDataMana_HaveItem::GetCountHaveItemTypes() const {
    return 0;
}
std::vector<int> ItemDataMana_HaveItem::GetOnceOrMoreHaveItemIDList() const {
    return {};
}
SkillDataMana::~SkillDataMana() = default;
void SkillDataMana::ManaInit(const ItemDataMana&) {}
SkillDataOne* SkillDataMana::GetSkillDataOne(int) {
    return nullptr;
}
void SkillDataOne::SetAkuse() {}
ItemAkuseDataMana::Slots ItemAkuseDataMana::GetItemAkuse(const ItemOne&) {
    return {};
}
float ItemAkuseOne::SKILL_GetUpValue() const {
    return 0;
}
float GameConst_ShadowSword::GetParame_Gold(double, int) {
    return 0;
}
float GameConst_Crystal::GetParame_Gold() {
    return 0;
}
float GameConst_Tougizyou::GetAddKyoukasekiBairitu() {
    return 0;
}
