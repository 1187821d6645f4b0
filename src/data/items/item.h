// One thing that the player can own, equip or be given: a piece of gear, a stone, a skill or a ring.
// There is one record for each id, made at start-up and never changed, so records are passed and compared
// as `const ItemOne*`. The levels of one kind are separate records that share a NameHash.
#pragma once

#include "data/tables/item_table.h"
#include "engine/core/ordered_map.h"

#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace L {
enum class E;
}

class ItemOne {
public:
    explicit ItemOne(const DO_Excel_Item::Param& row);
    ItemOne(const ItemOne&) = delete;
    ItemOne& operator=(const ItemOne&) = delete;

    // The icon, or a placeholder when the row names none. Never null.
    const engine::Sprite* sp() const;
    // The localised name with its level, such as "Gladius +2".
    std::string GetDisplayName() const;
    // The same, made once in each language, for a frame that may not allocate.
    const std::string& displayName() const;
    // The localised effect text, with its numbers filled in and coloured.
    const std::string& GetEffect() const;
    // For the log: the Japanese name, the level and, unless `noNumber`, the id.
    std::string ToString(bool noNumber = false) const;

    // Negative when this sorts first: by level within a kind, and otherwise by id.
    int CompareTo(const ItemOne& other) const;
    // The experience from absorbing one unit, which is less for one bought in a shop; -1 above rarity 6.
    int GetKyusyuExp(bool shop) const;
    // Whether it may drop on a stage with these two type hashes.
    bool IsOKMap(int Type1Hash, int Type2Hash) const;
    // The localised word for a kind of gear of which one piece is worn; empty for any other.
    static std::string Seigen1UtypeStr(int TypeID);

    int ItemID;
    int TypeID;       // kind band plus sub-type
    std::string Name; // Japanese, and the key of the item text table
    int NameHash;
    int LV;
    int Seigen; // restriction noted in the effect text
    float Num1;
    float Num2;
    float Num3;
    float Num4;
    float Num5;
    int BLV; // box level, shown as rarity; 0 or less is never drawn
    float ShopCost_s;
    int NoShop;                        // above 0 it is sold in shops; 0 only drops
    float ReKakuritu;                  // chance that a box holds a skill in its place
    int AkuseSlot;                     // weapon skill slots
    std::vector<int> ParentHaveCheckA; // items that boxes give first
    std::vector<int> OK_MRSType12Hash;
    std::vector<int> OFF_MRSType12Hash;
    bool isSkill; // a skill that can be drawn

private:
    std::string icon_;
    mutable std::string effect_;
    // The boosted attack and the language for which effect_ was written.
    mutable float effectAttack_ = -1;
    mutable L::E effectLanguage_{};
    mutable std::string displayName_;
    mutable L::E displayNameLanguage_{};
};

using ItemList = std::vector<const ItemOne*>;
// What boxes draw from: the records of each box level, in table order.
using ItemsByBoxLV = engine::OrderedMap<int, ItemList>;
