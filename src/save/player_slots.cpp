// The equipment slots, the skill slots, and the rings and levels of the latter.
#include "data/items/item_catalog.h"
#include "data/items/owned_units.h"
#include "engine/core/log.h"
#include "map/map_facade.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/util/collections.h"

#include <fmt/format.h>

namespace DataVI38W {
namespace {

// Owned rings, broken rings and the extra ring add to this number.
constexpr int kSkillSlotsWithoutRings = 3;

// The places in the record's `skillRingA` list.
enum Ring { Owned, Broken, ExtraKind };

// A skill slot's level is kept under slot × kSlotKeyStep + kFirstSlotKey.
constexpr int kSlotKeyStep = 100;
// Slot 2 has the key 2 × 100 + 1013 = 1213. GetSkillSlotLVList reverses this, so both have to
// change together.
constexpr int kFirstSlotKey = 1013;

int slotLevelKey(int slotID) {
    return slotID * kSlotKeyStep + kFirstSlotKey;
}

std::vector<int>& equipment() {
    return DataVIro38::inst->soubiItemIDA.value();
}

bool isEquipmentSlot(int slotID) {
    return slotID >= 0 && slotID < std::ssize(equipment());
}

// For callers to whom a slot outside the list is an error: it logs the list's size and the slot.
// GetEquipItem uses the silent check instead.
bool checkEquipmentSlot(int slotID) {
    if (isEquipmentSlot(slotID)) return true;
    engine::log::error(fmt::format("DataVIro38.inst.soubiItemIDA.Countの数を保証する必要がある :{} {}",
                                   equipment().size(), slotID));
    return false;
}

void equipmentChanged() {
    ItemDataMana::HaveOnesUIDItemListAndData::DataUpdate = true;
}

void recomputeStats() {
    GameDataMana::StatUPDSetItemDataAndMaxLVBunus(true);
}

// Ids from SkillNumberLine up are skills; the marks for empty and locked slots lie below that
// line.
bool holdsSkill(int slotContents) {
    return slotContents >= ItemDataMana::SkillNumberLine;
}

void replaceFirstSkill(int from, int to) {
    std::vector<int>& slots = GetCurrentSkillList();
    // Changes the first match only, and nothing when there is none, so a skill held twice loses
    // one copy per call.
    if (const auto slot = std::ranges::find(slots, from); slot != slots.end()) *slot = to;
}

int ring(Ring entry) {
    return OtherExtension::Get_ForceID_No0(DataVIro38::inst->skillRingA.value_ChangeNOT(), entry);
}

void setRing(Ring entry, int value) {
    OtherExtension::Set_ForceID_Fill0(DataVIro38::inst->skillRingA.value_ChangeON(), entry, value);
}

} // namespace

void SetEquipItem(int slotID, int itemID) {
    // A slot beyond the end makes the list longer, with empty slots in between.
    OtherExtension::Set_ForceID_FillX(equipment(), slotID, itemID, kEmptySlot);
    equipmentChanged();
}

void SetEquipItem(std::vector<int> itemIDs, bool isRefresh) {
    equipment() = std::move(itemIDs);
    equipmentChanged();
    // DataInit passes false and gets the new list without the recomputed stats and the refreshed
    // map display.
    if (!isRefresh) return;
    recomputeStats();
    MapSelectMediator::InfoUPD_HPNum_CoinNum();
    MapSelectMediator::NewItemIcoCheck();
}

const ItemOne* GetEquipItem(int slotID) {
    // Negative contents stand for no item, so they give null just as a slot outside the list does.
    if (!isEquipmentSlot(slotID) || equipment()[slotID] < 0) return nullptr;
    return ItemDataMana::GetItem(equipment()[slotID]);
}

// Takes off copies of an item that is worn more often than it is owned. It works from the last
// slot to the first and passes over keptSlot. With the item in slots 0, 4 and 5, one copy owned
// and slot 5 kept, the surplus is 2, and slots 4 and 0 are emptied.
void ItemEquipAutoRemove(int eqItemID, int keptSlot) {
    const ItemDataMana& items = *ItemDataMana::inst;
    int surplus = items.GetEqItemTimes(eqItemID) - items.haveItem.GetCurrentHaveItemTimes(eqItemID);
    for (int slot = static_cast<int>(equipment().size()) - 1; slot >= 0 && surplus > 0; --slot) {
        if (slot == keptSlot || equipment()[slot] != eqItemID) continue;
        SetEquipItem(slot, kEmptySlot);
        --surplus;
    }
}

bool IsUnlockSlot(int slotID) {
    return checkEquipmentSlot(slotID) && equipment()[slotID] != kLockedSlot;
}

void UnlockSlot(int slotID) {
    // Only a locked slot is changed, so unlocking an open slot again does not throw out its item.
    if (checkEquipmentSlot(slotID) && equipment()[slotID] == kLockedSlot) equipment()[slotID] = kEmptySlot;
}

void SetSkill(int slotID, int itemID, bool onRefresh) {
    OtherExtension::Set_ForceID_FillX(GetCurrentSkillList(), slotID, itemID, kEmptySlot);
    const bool isSkill = holdsSkill(itemID) && itemID < ItemDataMana::OtherNumberLine;
    // Saves the second record only when the skill is new to the list of skills ever held; a known
    // skill or an empty mark costs no save.
    if (isSkill && DataVIro59::inst->oneHaveSkill.value_ChangeON_ContainsAdd(itemID))
        DataVIroSaveMana::DataSave59();
    if (onRefresh) recomputeStats();
}

void SetSkil_AndPlayerRefresh(int slotID, int itemID) {
    SetSkill(slotID, itemID, true);
}

int GetEquipSkillTimes() {
    return static_cast<int>(std::ranges::count_if(GetCurrentSkillList(), holdsSkill));
}

std::vector<int>& GetCurrentSkillList() {
    return DataVIro38::inst->soubiSkillIDA.value();
}

std::vector<int>& GetParentSkillList() {
    return DataVIro38::inst->soubiSkillIDA_ParentGame.value();
}

void SetParentSkill() {
    // Copies first and then strips the empty and locked marks from the copy, so the current slots
    // keep their places.
    GetParentSkillList() = GetCurrentSkillList();
    std::erase_if(GetParentSkillList(), [](int id) { return !holdsSkill(id); });
}

void ChangeSearchSkill(const ItemOne& parent, const ItemOne& next) {
    replaceFirstSkill(parent.ItemID, next.ItemID);
    recomputeStats();
}

void ChangeSearchSkill(std::span<const ItemOne* const> parents, const ItemOne& next) {
    // All the parents are taken out first, which makes room for the result. It then goes into the
    // first empty slot, which need not be a parent's: if slot 0 was empty and the parents were in
    // 1 and 2, it lands in slot 0.
    for (const ItemOne* parent : parents)
        if (parent) replaceFirstSkill(parent->ItemID, kEmptySlot);
    replaceFirstSkill(kEmptySlot, next.ItemID);
    recomputeStats();
}

void ResetSkill() {
    // Locking every slot drops the skills; InitSettingSkillList then reopens the usable slots as
    // empty ones.
    std::ranges::fill(GetCurrentSkillList(), kLockedSlot);
    Tool::InitSettingSkillList();
    recomputeStats();
}

int Tool::GetUseOKSkillSlotNoBring() {
    // With 2 owned rings and an extra ring this gives 3 + 2 + 1 = 6. Broken rings are left out,
    // and InitSettingSkillList adds them itself.
    return kSkillSlotsWithoutRings + ring(Owned) + (ring(ExtraKind) > kNoExtraRing ? 1 : 0);
}

// Brings the list in line with the rings and is called after a ring is added or its kind set. The
// list can grow but does not shrink: slots beyond the usable number are locked and lose their
// contents, locked slots within it become empty, and skills there stay.
void Tool::InitSettingSkillList() {
    const int usable = GetUseOKSkillSlotNoBring() + ring(Broken);
    std::vector<int>& slots = GetCurrentSkillList();
    if (std::ssize(slots) < usable) slots.resize(usable, kEmptySlot);
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slot >= usable) {
            slots[slot] = kLockedSlot;
        } else if (slots[slot] == kLockedSlot) {
            slots[slot] = kEmptySlot;
        }
    }
}

void AddSkillRing() {
    setRing(Owned, ring(Owned) + 1);
    Tool::InitSettingSkillList();
}

int GetSkillRingTimes() {
    return ring(Owned);
}

void AddSkillRingBrokenVer() {
    setRing(Broken, ring(Broken) + 1);
    Tool::InitSettingSkillList();
}

int GetSkillRingBrokenTimes() {
    return ring(Broken);
}

void SetSkillRingEx(int kind) {
    setRing(ExtraKind, kind);
    Tool::InitSettingSkillList();
}

int GetSkillRingExBuyType() {
    return ring(ExtraKind);
}

// Drops the extra ring only if it was for this run; any other kind stays. The slots are not
// adjusted here, so a caller has to follow with ResetSkill, as RestartGame does.
void ResetSkillRingBrokenAndEx() {
    if (ring(ExtraKind) == kExtraRingForThisRun) setRing(ExtraKind, kNoExtraRing);
    setRing(Broken, 0);
}

int GetSkillSlotLV(int slotID) {
    return DataVIro38::inst->bonusLVDict.value_ChangeNOT().valueOr(slotLevelKey(slotID), 0);
}

void PlusSkillSlotLV(int slotID) {
    // A slot without an entry starts at 0, so the first call brings it to level 1.
    ++DataVIro38::inst->bonusLVDict.value_ChangeON()[slotLevelKey(slotID)];
}

// Returns the numbers of the slots that have a level entry, not the levels. Keys that do not fit
// the pattern are skipped: 1213 gives (1213 - 1013) / 100 = slot 2, while 1250 leaves a remainder
// of 37.
std::vector<int> GetSkillSlotLVList() {
    std::vector<int> slots;
    for (const auto& [key, level] : DataVIro38::inst->bonusLVDict.value_ChangeNOT())
        if (key >= kFirstSlotKey && (key - kFirstSlotKey) % kSlotKeyStep == 0)
            slots.push_back((key - kFirstSlotKey) / kSlotKeyStep);
    return slots;
}

} // namespace DataVI38W
