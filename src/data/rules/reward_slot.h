// One of the up to three treasure boxes that a battle may drop, and one bonus for clearing a node.
#pragma once

#include "data/items/item_graphics.h"

#include <cstdint>
#include <string>

class ItemOne;
class MapInfoOne_OPD;

// Slots come from a pool that every build of a slot list empties first, so a list is valid until the next.
class GetBattleReward {
public:
    static GetBattleReward& GetClassPool();
    static void PoolAllReset();

    // A node drops nothing before the first game over, nor once a battle on it was lost or left, and a box
    // that was taken does not come again: the chances are then 0.
    GetBattleReward& Init(int slotNumber, int boxLV, float chance, float shownChance, float itemChance,
                          const MapInfoOne_OPD& info);
    // Draws whether the slot is won, unless that is already fixed.
    void KakurituCheck(const MapInfoOne_OPD& info);
    // Draws whether the box holds an item rather than a skill; always the same for one node and slot.
    bool IsItemKakurituTrue(int MapInfoUID) const;
    // Whether the content is fixed.
    bool IsKakutei() const;
    const engine::Sprite* GetSP() const;

    // Makes the slot won, with this content. A negative `enemyType` leaves the carrier as it is.
    GetBattleReward& ChangeItem(const ItemOne* item, int enemyType);
    GetBattleReward& ChangeItem(ItemGraphicData::SlotRingType ring, int enemyType);
    void SetForceItemDisabled() { isForceItemDisabled = true; }
    std::string ToString() const;

    int mapItemNum = 0; // its number within the node
    int TreasureBoxLV = 0;
    bool isForceItemDisabled = false;
    bool isKakutokuOK = false;    // won in this battle
    bool isKakurituCheck = false; // the win draw leaves it alone
    float itemKakuritu_s = 0;     // chance of an item rather than a skill
    float kakuritu_s = 0;         // chance of being won
    float displayKakuritu_s = 0;  // that chance as shown, without the player's and the stage's bonuses
    // The content, once fixed.
    int kakuteiCrystal = 0;
    const ItemOne* kakuteiItem = nullptr;
    ItemGraphicData::SlotRingType kakuteiSlotRing = ItemGraphicData::SlotRingType::None;
    int requireEneType = 0; // who carries it: 0 anyone, 1 an added enemy, 2 a wave enemy, 3 a boss
};

// A first-clear or guild bonus. Exactly one amount is set.
struct GetBattleOtherBonus {
    int coin = 0;
    int hp = 0;
    std::int16_t crystal = 0;
    std::int16_t brokenSlot = 0; // almost broken rings
    int Skill_LV = 0;            // box level of a skill yet to be drawn
    ItemGraphicData::BoxType boxType = ItemGraphicData::BoxType::初回ボーナス;

    // Whether it is paid: hit points only are on a node deeper than any cleared so far.
    bool IsFastBonusRealGet(const MapInfoOne_OPD& info) const;
    std::string ToString() const;
};
