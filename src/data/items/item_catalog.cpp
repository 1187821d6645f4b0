/*
 * Builds one record for each table row, indexes it by id and by box level, and answers draws and
 * ownership questions from there. Init2 must run before the static look-ups and draws by id or
 * level, which reach the data through inst. The records belong to records_; the other containers
 * and the returned lists hold bare pointers that end with the catalogue. What is owned or worn
 * comes from haveItem and the save records, whose ids are turned back into records through
 * GetItem.
 */
#include "data/items/item_catalog.h"

#include "data/items/item_ids.h"
#include "data/items/owned_units.h"
#include "data/skills/weapon_slots.h"
#include "engine/core/log.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/second_record.h"
#include "shell/util/arrays.h"
#include "shell/util/log.h"
#include "shell/util/random.h"

using engine::OrderedSet;
using engine::toText;

namespace {

// Starts at a random place in the level's list and walks round it once: with 4 records and start 2
// the order is 2, 3, 0, 1. When all are excluded, or the level has no list, the next lower level
// is tried, down to 0. The record after an excluded one also takes the draws that start on the
// excluded one, so exclusions shift the odds towards it.
const ItemOne* draw(const ItemsByBoxLV& table, int boxLV, std::span<const int> excluded) {
    for (int level = boxLV; level >= 0; --level) {
        const ItemList* found = table.find(level);
        if (!found) continue;
        const ItemList& list = *found;
        const auto start = static_cast<std::size_t>(QVRRandom::indexIn(list));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ItemOne* item = list[(start + i) % list.size()];
            if (!QVRArray::IsEqual_1vsN(item->ItemID, excluded)) return item;
        }
    }
    return nullptr;
}

std::string exclusionNote(std::span<const int> excluded) {
    return excluded.empty() ? "" : " zyogaiList:" + QVRLog::strList(excluded);
}

const ItemOne* drawOrLog(const ItemsByBoxLV& table, int boxLV, std::span<const int> excluded) {
    if (const ItemOne* item = draw(table, boxLV, excluded)) return item;
    // Without exclusions the log gives the table's number of levels and whether it has the one
    // asked for; with exclusions it gives their list instead.
    const std::string tableNote =
        " dict_BoxLV_List:" + std::to_string(table.size()) + (table.contains(boxLV) ? " True" : " False");
    QVRLog::LogError("スキルがないLV:" + toText(boxLV) +
                     (excluded.empty() ? tableNote : exclusionNote(excluded)));
    return nullptr;
}

// Takes the list by value, so filtering leaves the catalogue's own list untouched.
ItemList ofKind(ItemList items, int NameHash) {
    std::erase_if(items, [&](const ItemOne* item) { return item->NameHash != NameHash; });
    return items;
}

OrderedSet<int> kindsOf(const ItemList& items) {
    OrderedSet<int> kinds;
    for (const ItemOne* item : items)
        kinds.insert(item->NameHash);
    return kinds;
}

std::vector<int> heldIds(const ItemDataMana_HaveItem& held) {
    std::vector<int> ids;
    ids.reserve(held.GetHaveItemDict().size());
    for (const auto& [id, counts] : held.GetHaveItemDict())
        ids.push_back(id);
    return ids;
}

template <class Ids>
ItemList recordsOf(const Ids& ids) {
    ItemList records;
    for (const int id : ids) {
        // An id that the table lacks is left out here, so callers need no null check.
        if (const ItemOne* item = ItemDataMana::GetItem(id)) records.push_back(item);
    }
    return records;
}

const OrderedSet<int>& skillsEverSet() {
    return DataVIro59::inst->oneHaveSkill.value_ChangeNOT();
}

const std::vector<int>& equipment() {
    return DataVIro38::inst->soubiItemIDA.value_ChangeNOT();
}

} // namespace

ItemDataMana::ItemDataMana() = default;

ItemDataMana::~ItemDataMana() {
    // A catalogue that inst no longer points to must leave both the pointer and the pool alone.
    if (inst != this) return;
    inst = nullptr;
    ItemAkuseOne::clearPool();
}

void ItemDataMana::Init2(const DO_Excel_Item& table) {
    inst = this;
    for (const auto& row : table.param) {
        // The record sits behind a unique_ptr, so the raw pointers stored below stay valid when
        // records_ grows.
        const ItemOne* item = records_.emplace_back(std::make_unique<ItemOne>(row)).get();
        itemDict_ItemID.insert(item->ItemID, item);
        // Such a record can still be found by id, but it enters none of the lists and box tables
        // here.
        if (item->BLV <= 0) continue;
        (item->isSkill ? allSkillList : allItemList).push_back(item);
        (item->isSkill ? skillOnlyDict_BoxLV : itemOnlyDict_BoxLV)[item->BLV].push_back(item);
    }
}

const ItemOne* ItemDataMana::GetItem(int id) {
    const ItemOne* item = inst->itemDict_ItemID.valueOr(id, nullptr);
    if (!item && engine::log::noteMissing("item", toText(id)))
        QVRLog::LogError("There is no item " + toText(id));
    return item;
}

const ItemOne* ItemDataMana::GetRandItem(int boxLV, std::span<const int> zyogaiList, bool zyogaiNoError) {
    const ItemOne* item = draw(inst->itemOnlyDict_BoxLV, boxLV, zyogaiList);
    // A caller that sets zyogaiNoError accepts that its own list may exclude everything. Without a
    // list an empty result is still logged, because then no level from boxLV down has an item.
    if (!item && (!zyogaiNoError || zyogaiList.empty()))
        QVRLog::LogError("アイテムがないLV:" + toText(boxLV) + exclusionNote(zyogaiList));
    return item;
}

const ItemOne* ItemDataMana::GetRandSkill(int boxLV, std::span<const int> zyogaiList) {
    return drawOrLog(inst->skillOnlyDict_BoxLV, boxLV, zyogaiList);
}

const ItemOne* ItemDataMana::GetRandItem(const ItemsByBoxLV& table, int boxLV,
                                         std::span<const int> zyogaiList) {
    return drawOrLog(table, boxLV, zyogaiList);
}

const ItemOne* ItemDataMana::GetRandSkill(const ItemsByBoxLV& table, int boxLV) {
    return drawOrLog(table, boxLV, {});
}

ItemList ItemDataMana::GetSameNameHashItemList(int NameHash) const {
    return ofKind(allItemList, NameHash);
}

ItemList ItemDataMana::GetSameNameHashSkillList(int NameHash) const {
    return ofKind(allSkillList, NameHash);
}

ItemList ItemDataMana::GetSameTypeItemList(const ItemOne& target) const {
    ItemList items = ofKind(allItemList, target.NameHash);
    std::erase_if(items, [&](const ItemOne* item) { return item->TypeID != target.TypeID; });
    return items;
}

OrderedSet<int> ItemDataMana::GetAllItemNameHashList() const {
    return kindsOf(allItemList);
}

OrderedSet<int> ItemDataMana::GetAllSkillNameHashList() const {
    return kindsOf(allSkillList);
}

// ReInit runs on every call, also right after creation, when DataUpdate is raised first. The same
// object is returned each time, so a reference from an earlier call sees the refreshed lists.
ItemDataMana::HaveOnesUIDItemListAndData& ItemDataMana::GetHaveOnesUIDItemListAndData() {
    if (!tHaveOnesUIDItemListAndData) {
        tHaveOnesUIDItemListAndData = std::make_unique<HaveOnesUIDItemListAndData>(*this);
        HaveOnesUIDItemListAndData::DataUpdate = true;
    }
    tHaveOnesUIDItemListAndData->ReInit();
    return *tHaveOnesUIDItemListAndData;
}

bool ItemDataMana::IsCurrentOneHaveItemTimes(int ItemID) const {
    return haveItem.IsGetHave(ItemID);
}

bool ItemDataMana::IsParentHaveItemTimes(int ItemID) const {
    return DataVIro38::inst->parentGameAllHaveItem.value_ChangeNOT().contains(ItemID);
}

bool ItemDataMana::IsGetHaveSkill(int ItemID) const {
    return skillsEverSet().contains(ItemID);
}

OrderedSet<int> ItemDataMana::GetOnceOrMoreHaveItemNameHashList() const {
    return kindsOf(recordsOf(heldIds(haveItem)));
}

OrderedSet<int> ItemDataMana::GetOnceOrMoreHaveSkillNameHashList() const {
    return kindsOf(recordsOf(skillsEverSet()));
}

ItemList ItemDataMana::GetHaveSameNameHashItemList(int NameHash) const {
    return ofKind(recordsOf(heldIds(haveItem)), NameHash);
}

ItemList ItemDataMana::GetHaveSameNameHashSkillList(int NameHash) const {
    return ofKind(recordsOf(skillsEverSet()), NameHash);
}

ItemList ItemDataMana::GetNotHaveItemListFromList(ItemList list) const {
    std::erase_if(list, [this](const ItemOne* item) { return haveItem.IsGetHave(item->ItemID); });
    return list;
}

int ItemDataMana::GetEqItemTimes(int ItemID) const {
    return static_cast<int>(std::ranges::count(equipment(), ItemID));
}

int ItemDataMana::GetEqItemTimes_UTypeVer(int band, int zyogaiSlot) const {
    int count = 0;
    for (int slot = 0; slot < std::ssize(equipment()); ++slot) {
        const ItemOne* item = DataVI38W::GetEquipItem(slot);
        if (slot != zyogaiSlot && item && ItemIDC::GetUType(item->TypeID) == band) ++count;
    }
    return count;
}

bool ItemDataMana::IsSigenItem(int band) {
    return band == ItemIDC::Type足 || band == ItemIDC::Type手 || band == ItemIDC::Typeマント ||
           band == ItemIDC::Type剣;
}

// An id without a record and a band without a limit are both allowed. Because zyogaiSlot is not
// counted, a sword can replace the one in its own slot: with a sword in slot 0 only, asking for
// slot 0 gives true and for slot 1 false.
bool ItemDataMana::IsEquipOKItemSeigen(int ItemID, int zyogaiSlot) const {
    const ItemOne* item = GetItem(ItemID);
    if (!item) return true;
    const int band = ItemIDC::GetUType(item->TypeID);
    return !IsSigenItem(band) || GetEqItemTimes_UTypeVer(band, zyogaiSlot) == 0;
}

bool ItemDataMana::IsEmptySlotAndNewItem(int soubiItemID) {
    if (soubiItemID != DataVI38W::kEmptySlot) return false;
    const auto& units = GetHaveOnesUIDItemListAndData();
    const ItemList& items = units.GetHaveOnesUIDItemList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The equip list is read with the same index as the item list, so the two must stay
        // parallel. Gear of the one-piece bands does not count, even when it is not worn.
        if (!units.GetEquipList()[i] && !IsSigenItem(ItemIDC::GetUType(items[i]->TypeID))) return true;
    }
    return false;
}

bool ItemDataMana::IsEmptySlotAndNewItem() {
    // The count comes first, so with no empty slot the unit list is not refreshed at all.
    return GetEqItemTimes(DataVI38W::kEmptySlot) > 0 && IsEmptySlotAndNewItem(DataVI38W::kEmptySlot);
}
