// All item and skill records: look-ups by id, the draws that fill boxes, and what the player owns and wears.
#pragma once

#include "data/items/item.h"
#include "data/items/owned_items.h"
#include "engine/core/ordered_map.h"

#include <memory>
#include <span>

class ItemDataMana {
public:
    class HaveOnesUIDItemListAndData; // in owned_units.h

    // Where the ids of items, of skills and of other things start.
    static constexpr int ItemNumberLine = 1;
    static constexpr int SkillNumberLine = 200000;
    static constexpr int OtherNumberLine = 500000;

    static inline ItemDataMana* inst = nullptr;

    ItemDataMana();
    ~ItemDataMana();

    // Builds the records and becomes `inst`. Loading the shipped table may throw TableError.
    void Init2(const DO_Excel_Item& table = DO_Excel_Item::load());

    // Null for an id that the table lacks, which a save may hold; that is logged once for each id.
    static const ItemOne* GetItem(int id);
    static const ItemOne* GetSkill(int id) { return GetItem(id); }

    // Every row, in table order.
    const engine::OrderedMap<int, const ItemOne*>& GetItemDict_ItemID() const { return itemDict_ItemID; }
    // The items and the skills that can be drawn, in table order.
    const ItemList& GetAllItemList() const { return allItemList; }
    const ItemList& GetAllSkillList() const { return allSkillList; }

    // A random record of the box level, or else of the nearest lower one, whose id is not in `zyogaiList`.
    // With none the result is null, and an error is logged unless `zyogaiNoError` and a list are given.
    static const ItemOne* GetRandItem(int boxLV, std::span<const int> zyogaiList = {},
                                      bool zyogaiNoError = false);
    static const ItemOne* GetRandSkill(int boxLV, std::span<const int> zyogaiList = {});
    // The same from a stage's own table.
    static const ItemOne* GetRandItem(const ItemsByBoxLV& table, int boxLV,
                                      std::span<const int> zyogaiList = {});
    static const ItemOne* GetRandSkill(const ItemsByBoxLV& table, int boxLV);

    // The drawable levels of one kind.
    ItemList GetSameNameHashItemList(int NameHash) const;
    ItemList GetSameNameHashSkillList(int NameHash) const;
    ItemList GetSameTypeItemList(const ItemOne& target) const;
    // All drawable kinds.
    engine::OrderedSet<int> GetAllItemNameHashList() const;
    engine::OrderedSet<int> GetAllSkillNameHashList() const;

    // One entry for each unit held, brought up to date.
    HaveOnesUIDItemListAndData& GetHaveOnesUIDItemListAndData();
    // Whether the item was ever obtained; whether it was in an earlier run; whether the skill was ever set.
    bool IsCurrentOneHaveItemTimes(int ItemID) const;
    bool IsParentHaveItemTimes(int ItemID) const;
    bool IsGetHaveSkill(int ItemID) const;
    // The kinds ever obtained.
    engine::OrderedSet<int> GetOnceOrMoreHaveItemNameHashList() const;
    engine::OrderedSet<int> GetOnceOrMoreHaveSkillNameHashList() const;
    // The levels of one kind ever obtained.
    ItemList GetHaveSameNameHashItemList(int NameHash) const;
    ItemList GetHaveSameNameHashSkillList(int NameHash) const;
    // Those of the list that were never obtained.
    ItemList GetNotHaveItemListFromList(ItemList list) const;

    // How many equipment slots hold this item.
    int GetEqItemTimes(int ItemID) const;
    // How many slots other than `zyogaiSlot` hold an item of this kind band.
    int GetEqItemTimes_UTypeVer(int band, int zyogaiSlot) const;
    // Whether only one piece of this kind band may be worn.
    static bool IsSigenItem(int band);
    // Whether the item may go into slot `zyogaiSlot` beside what the other slots hold.
    bool IsEquipOKItemSeigen(int ItemID, int zyogaiSlot) const;
    // Whether a slot with this content is empty while an unequipped stone could fill it; and whether any is.
    bool IsEmptySlotAndNewItem(int soubiItemID);
    bool IsEmptySlotAndNewItem();

    ItemDataMana_HaveItem haveItem;

private:
    std::vector<std::unique_ptr<ItemOne>> records_;
    engine::OrderedMap<int, const ItemOne*> itemDict_ItemID;
    ItemList allItemList;
    ItemList allSkillList;
    ItemsByBoxLV itemOnlyDict_BoxLV;
    ItemsByBoxLV skillOnlyDict_BoxLV;

    std::unique_ptr<HaveOnesUIDItemListAndData> tHaveOnesUIDItemListAndData;
};
