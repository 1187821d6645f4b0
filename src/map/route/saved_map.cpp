/*
 * Keeps the route map in one flat table of integer keys and values. Nodes count upwards from key 0
 * and groups downwards from kFirstGroupKey, each record owning a block of kKeysPerRecord keys; the
 * last world and last node sit in the gap between. Reading gathers the keys into records, checks
 * that they form a whole tree, and only then mends single values. Writing goes through store,
 * which skips values that are already there.
 */
#include "map/route/saved_map.h"

#include "map/route/group_type.h"
#include "save/main_record.h"
#include "save/save_scheduler.h"

#include <array>
#include <map>

namespace DataVI38W_MapInfo {
namespace {

constexpr int kKeysPerRecord = 30;
constexpr int kFirstGroupKey = -50;
constexpr int kLastWorldKey = -5;
constexpr int kLastNodeKey = -7;
// No run gets near it, and sums over a run stay far from overflowing.
constexpr int kLargestCount = 99999;

// The position in this list is the key's place within its block, so reordering would make stored
// values land in other fields. New fields go at the end.
constexpr std::array kNodeSlots{&SavedNode::baseMapLV,  &SavedNode::MapInfoUID, &SavedNode::OneMapIntID,
                                &SavedNode::clearTimes, &SavedNode::playTimes,  &SavedNode::Hozon_randSeed,
                                &SavedNode::groupNum,   &SavedNode::kx};
constexpr std::array kGroupSlots{&SavedGroup::groupNum,       &SavedGroup::definitionId,
                                 &SavedGroup::parentGroupNum, &SavedGroup::mapBonusType,
                                 &SavedGroup::warpTarget,     &SavedGroup::worldID};

const engine::OrderedMap<int, int>& stored() {
    return DataVIro38::inst->mapInfo.value_ChangeNOT();
}

engine::OrderedMap<int, int>& changing() {
    return DataVIro38::inst->mapInfo.value_ChangeON();
}

// False when the key already held the value.
bool store(int key, int value) {
    // Compared through the read access first, so that an equal value never asks for write access.
    if (const int* held = stored().find(key); held && *held == value) return false;
    changing()[key] = value;
    return true;
}

// `place` counts keys from the first of its family.
template <class Record, std::size_t Count>
void readSlot(std::map<int, Record>& records, const std::array<int Record::*, Count>& slots, int place,
              int value) {
    // Node key 67 is place 7 of record 2, its kx. Group key -82 is place 32, so slot 2 of group 1,
    // its parent. Places beyond the known slots are ignored.
    const auto slot = static_cast<std::size_t>(place % kKeysPerRecord);
    if (slot < Count) records[place / kKeysPerRecord].*slots[slot] = value;
}

// The records in order, each with the number that its keys give it. False when a number is skipped.
template <class Record>
bool lineUp(const std::map<int, Record>& records, int Record::*number, std::vector<Record>& list) {
    for (const auto& [index, record] : records) {
        // The map is sorted, so records 0, 1 and 3 fail at 3.
        if (index != std::ssize(list)) return false;
        list.emplace_back(record).*number = index;
    }
    return !list.empty();
}

bool formsATree(const SavedMap& map) {
    int group = 0;
    for (const SavedNode& node : map.nodes) {
        // Group numbers must start at 0 and rise by at most one: 0, 0, 1, 2 passes, while 0, 2 and
        // 0, 1, 0 fail. With the count checked below, this gives every group at least one node.
        if (node.MapInfoUID > 0 && node.groupNum == group + 1) ++group;
        if (node.groupNum != group) return false;
    }
    return group + 1 == std::ssize(map.groups) &&
           std::all_of(map.groups.begin() + 1, map.groups.end(), [](const SavedGroup& each) {
               return each.parentGroupNum >= 0 && each.parentGroupNum < each.groupNum;
           });
}

void mendStrayValues(SavedMap& map) {
    for (SavedNode& node : map.nodes)
        for (int* count : {&node.baseMapLV, &node.clearTimes, &node.playTimes})
            *count = std::clamp(*count, 0, kLargestCount);
    for (SavedGroup& group : map.groups)
        if (group.mapBonusType < 0 || group.mapBonusType > static_cast<int>(TENum::MapBonusType::Hard2))
            group.mapBonusType = static_cast<int>(TENum::MapBonusType::Normal);
    // The first group's parent is not checked above, so it is set here whatever was stored.
    map.groups.front().parentGroupNum = SavedGroup::kNone;
    map.groups.front().worldID = 0;
}

} // namespace

void ResetMapInfo() {
    // The last world and last node are in the same table and go with it.
    changing().clear();
}

bool IsNotData() {
    return stored().empty();
}

std::optional<SavedMap> Get_MapInfo_MapGroup() {
    std::map<int, SavedNode> nodes;
    std::map<int, SavedGroup> groups;
    for (const auto& [key, value] : stored()) {
        if (key >= 0) readSlot(nodes, kNodeSlots, key, value);
        if (key <= kFirstGroupKey) readSlot(groups, kGroupSlots, kFirstGroupKey - key, value);
    }
    SavedMap map;
    if (!lineUp(nodes, &SavedNode::MapInfoUID, map.nodes) ||
        !lineUp(groups, &SavedGroup::groupNum, map.groups) || !formsATree(map))
        return std::nullopt;
    mendStrayValues(map);
    return map;
}

void Set_MapInfo(const SavedNode& node) {
    int key = node.MapInfoUID * kKeysPerRecord;
    for (const auto slot : kNodeSlots)
        store(key++, node.*slot);
    DataVIroSaveMana::DataSave38();
}

void Set_MapGroup(const SavedGroup& group) {
    // Runs downwards to mirror readSlot: group 1 fills keys -80 to -85.
    int key = kFirstGroupKey - group.groupNum * kKeysPerRecord;
    for (const auto slot : kGroupSlots)
        store(key--, group.*slot);
    DataVIroSaveMana::DataSave38();
}

void Set_LastPlayWorldType(int worldID) {
    if (store(kLastWorldKey, worldID)) DataVIroSaveMana::DataSave38();
}

int Get_LastPlayWorldType() {
    return stored().valueOr(kLastWorldKey, -1);
}

void Set_LastClearOrPlayMap(int MapInfoUID, bool save) {
    // The store has to come first in the condition, so that the value is kept even when no save is
    // wanted.
    if (store(kLastNodeKey, MapInfoUID) && save) DataVIroSaveMana::DataSave38();
}

int Get_LastClearOrPlayMap() {
    // The default is no node's id, so GetInfo answers it with null.
    return stored().valueOr(kLastNodeKey, -1);
}

} // namespace DataVI38W_MapInfo
