/*
 * Turns the stage and group tables into linked definitions, then searches them for the group to
 * place after a node. Init2 reads the stages before the groups, because a group row looks up its
 * stages by name and its parent types in indexes that the stage rows fill. The definitions stay in
 * one map by id, and the four candidate lists hold pointers into it. Searches reorder those lists,
 * so the order left by Shuffle and by earlier searches decides which of several fitting groups is
 * taken.
 */
#include "map/route/stage_catalog.h"

#include "data/enemies/battle_data.h"
#include "map/route/group.h"
#include "map/route/node.h"
#include "shell/util/arrays.h"
#include "shell/util/collections.h"
#include "shell/util/log.h"
#include "shell/util/rich_text.h"

#include <fmt/format.h>

#include <algorithm>

using TENum::MapBonusType;

namespace {

constexpr int kStandInGroup = 4000;
constexpr int kStandInBonusGroup = 4380;
// As a row's field group, ALL is stored as an empty string. As its first parent type, either word
// leaves the group's parent list empty.
constexpr std::string_view NONE = "NONE";
constexpr std::string_view ALL = "ALL";

// The values index both the candidate lists and the names below, so all three must keep the same
// order.
enum List { NormalList, HardList, TownList, BonusList };
constexpr std::string_view kListNames[] = {"Normal", "Hard1", "Town", "Bonus"};

// The values of the table's Bonasu and isNotALL columns.
enum Joins { JoinsNormal, JoinsTown, JoinsHard, JoinsNormalAndHard, JoinsBonus };
// NamingSuccessors only sets a flag on the group, while ForcedSuccessors also makes addGroup
// collect the NGID lists.
enum Successors { AnySuccessors, NamingSuccessors, ForcedSuccessors };

// Both hard types give one list, and a type not named here falls to the bonus list.
List listFor(MapBonusType type) {
    switch (type) {
    case MapBonusType::Normal: return NormalList;
    case MapBonusType::Town: return TownList;
    case MapBonusType::Hard1:
    case MapBonusType::Hard2: return HardList;
    default: return BonusList;
    }
}

// Type1 keys are stored without stars, so a starred name in a group row must lose them too before
// the lookup.
std::string withoutStars(std::string_view type) {
    return engine::replaceAll(type, "*", "");
}

[[noreturn]] void reject(const DO_Excel_RootMapGroup::Param& row, std::string_view why) {
    throw TableError(fmt::format("{}: stage group {} {}", row.place, row.GroupID, why));
}

// What one pass of the search asks of a candidate, beyond the parent and sibling rules that always hold.
struct Pass {
    // Must not exceed the length of the lineage, since the search takes this many entries from its
    // front.
    std::size_t generationsAvoided; // the base group, its parent, its grandparent
    bool avoidsType = true;
    bool avoidsField = true;
    bool needsLevel = true;
};

// Strictest first. A Normal request with three known generations gets five passes: avoid three,
// two, then one of them, then drop the region rule, then the level rule as well. A hard request
// with at least two generations stops after avoiding two. A bonus request has a single pass, and
// with fewer than three generations it has none, so the search returns null.
std::vector<Pass> passesFor(MapBonusType type, std::size_t generations) {
    std::vector<Pass> passes;
    if (generations >= 3)
        passes.push_back({.generationsAvoided = 3, .avoidsType = type != MapBonusType::Bonus});
    if (type == MapBonusType::Bonus) return passes;
    if (generations >= 2) {
        passes.push_back({.generationsAvoided = 2});
        if (listFor(type) == HardList) return passes;
    }
    passes.push_back({.generationsAvoided = 1});
    passes.push_back({.generationsAvoided = 0, .avoidsField = false});
    if (type == MapBonusType::Normal)
        passes.push_back({.generationsAvoided = 0, .avoidsField = false, .needsLevel = false});
    return passes;
}

// Sends the group, and every other that starts with one of its stages, to the back.
void LastInsertSameType(MapRootSystemDataMana::Candidates& list, const MRS_Group_DatabaseOne& group) {
    // The partition is stable, so both halves keep their order: if A1 and A2 share a stage that
    // counts here, choosing A1 from A1, B, A2, C leaves B, C, A1, A2.
    std::stable_partition(list.begin(), list.end(),
                          [&](const auto* other) { return !other->IsEqualFristMapOneMapIntID(group); });
}

} // namespace

MapRootSystemDataMana::~MapRootSystemDataMana() {
    // A later catalog may already have taken over `inst`, and must keep it.
    if (inst == this) inst = nullptr;
}

void MapRootSystemDataMana::Init2(const DO_Excel_RootMapOne& stages, const DO_Excel_RootMapGroup& groups) {
    inst = this;
    for (const auto& row : stages.param)
        addStage(row);
    for (const auto& row : groups.param)
        addGroup(row);
}

void MapRootSystemDataMana::addStage(const DO_Excel_RootMapOne::Param& row) {
    // Three cases: a negative result is logged and drops the stage, zero drops it silently, and
    // only a positive one makes a definition. A group that names a dropped stage is rejected in
    // addGroup.
    const int enemyGroups = BattleDataMana::IsContain(row.EnemyGroupIDList);
    if (enemyGroups < 0)
        QVRLog::LogError(StrC::CFA0("敵データ(MapEnemyGroup.excel)が") + StrC::CF00("一部だけないため") +
                         StrC::CFA0(fmt::format("作成しない MRSOneMapIntID:{} EnemyGroupIDList:{}",
                                                row.MRSOneMapIntID, QVRLog::strList(row.EnemyGroupIDList))));
    if (enemyGroups <= 0) return;

    // A repeated name keeps the definition of its first row, though the later row's id still joins
    // the type indexes.
    oneMapStrIDDict.try_emplace(row.MRSOneMapStrID, row);
    mapZukanList.insert(row.ZukanID);
    if (!row.Type1.empty()) oneMapIDListType1Dict[withoutStars(row.Type1)].push_back(row.MRSOneMapIntID);
    if (!row.Type2.empty()) oneMapIDListType2Dict[row.Type2].push_back(row.MRSOneMapIntID);
}

void MapRootSystemDataMana::addGroup(const DO_Excel_RootMapGroup::Param& row) {
    // An unordered_map does not move its elements when it grows, so the address put in the
    // candidate lists below stays valid while more groups are added.
    MRS_Group_DatabaseOne& group = groupIDDict[row.GroupID] = {
        .ID = row.GroupID,
        .FieldGroup = row.FieldGroup == ALL ? "" : row.FieldGroup,
        .isTown = row.Bonasu == JoinsTown,
        .isNext = row.isNext,
        .isNotALL = row.isNotALL == NamingSuccessors,
        .isNextSpecialMake = row.isNotALL == ForcedSuccessors,
        .requiredMinLV = std::max(row.MinLV, 0),
    };
    for (const auto* choices : {&row.NGID1, &row.NGID2, &row.NGID3})
        if (group.isNextSpecialMake && !choices->empty()) group.forceNextGroupIDList.push_back(*choices);
    // Only the first entry is tested for the two special words; otherwise the whole list is
    // resolved.
    if (!row.ParentTypeA.empty() && row.ParentTypeA.front() != NONE && row.ParentTypeA.front() != ALL)
        group.ParentOkMapIDList = InitParentOkMapIDList(row);

    for (const std::string& name : row.MRSOneMapStrID) {
        if (name.empty()) continue;
        const auto stage = oneMapStrIDDict.find(name);
        if (stage == oneMapStrIDDict.end())
            reject(row, "names " + name + ", which is no stage or lacks its enemy groups");
        group.mapDataBaseList.push_back(&stage->second);
    }
    if (group.mapDataBaseList.empty()) reject(row, "has no stages");

    // A group for both normal and hard joins two lists. A value outside Joins enters none, so the
    // search cannot find the group, but GetGroupList still can by its id.
    auto& lists = groupBonusDict_ShuffleList;
    if (row.Bonasu == JoinsNormal || row.Bonasu == JoinsNormalAndHard) lists[NormalList].push_back(&group);
    if (row.Bonasu == JoinsHard || row.Bonasu == JoinsNormalAndHard) lists[HardList].push_back(&group);
    if (row.Bonasu == JoinsTown) lists[TownList].push_back(&group);
    if (row.Bonasu == JoinsBonus) lists[BonusList].push_back(&group);
}

std::vector<int> MapRootSystemDataMana::InitParentOkMapIDList(const DO_Excel_RootMapGroup::Param& row) const {
    std::vector<int> stageIds;
    for (const std::string& type : row.ParentTypeA) {
        // A star marks a Type1 name, and anything else is looked up as a Type2. An unknown Type1
        // throws, whereas an unknown Type2 adds no ids.
        const bool isType1 = type.find('*') != type.npos;
        const auto* ids =
            isType1 ? oneMapIDListType1Dict.find(withoutStars(type)) : oneMapIDListType2Dict.find(type);
        if (ids)
            OtherExtension::AddArray(stageIds, *ids);
        else if (isType1)
            reject(row, "follows " + type + ", which is no stage's Type1");
    }
    return stageIds;
}

void MapRootSystemDataMana::Shuffle() {
    for (Candidates& list : groupBonusDict_ShuffleList)
        QVRArray::shuffle(list);
}

const MapRootSystemDataMana::Candidates& MapRootSystemDataMana::GetMRSGDO(MapBonusType mapBonusType) const {
    return groupBonusDict_ShuffleList[listFor(mapBonusType)];
}

const MRS_Group_DatabaseOne& MapRootSystemDataMana::GetGroupList(int GroupID) const {
    for (const int id : {GroupID, GroupID == 0 ? kStandInBonusGroup : kStandInGroup})
        if (const auto group = groupIDDict.find(id); group != groupIDDict.end()) return group->second;
    throw TableError(fmt::format("There is no stage group {}, nor a stand-in for it", GroupID));
}

const MRS_Group_DatabaseOne*
MapRootSystemDataMana::SearchMRSDataGroupOne(const MapInfoOne_OPD& baseMap,
                                             MapBonusType requestedMapBonusType,
                                             std::span<MRS_GroupOne_OPD* const> zyogaiList) {
    // Holds the definitions of the node's own group and up to two ancestors, nearest first. The
    // node must belong to a group, or front() below would have nothing to return.
    Candidates lineage;
    for (const MRS_GroupOne_OPD* group = baseMap.groupOPD; group && lineage.size() < 3;
         group = group->ParentGroup())
        lineage.push_back(group->groupData);
    const MRS_Group_DatabaseOne& base = *lineage.front();
    const int level = MapInfoOne_OPD::GetNextMapLV(&baseMap, requestedMapBonusType, nullptr, true);

    const auto fits = [&](const MRS_Group_DatabaseOne* group, const Pass& pass) {
        // With zero generations avoided the span is empty, so the loosest passes may even repeat
        // the base group.
        if (QVRArray::IsEqual_1vsN(group, std::span(lineage).first(pass.generationsAvoided))) return false;
        if (!group->IsParentOKTypeID(baseMap.mapDO->OneMapIntID, base.isNotALL)) return false;
        if (group->IsEqualFristMapType2(zyogaiList)) return false;
        if (pass.needsLevel && level < group->requiredMinLV) return false;
        // A group that names its parents means to stay among their kind.
        if (!group->IsParentTypeALL()) return true;
        if (pass.avoidsType && group->IsEqaulType2(baseMap.mapDO->Type2Hash)) return false;
        // An empty region on the base group stands for ALL, which leaves nothing to avoid.
        return !pass.avoidsField || base.FieldGroup.empty() || !group->IsEqualFieldGroup(base.FieldGroup);
    };

    Candidates& candidates = groupBonusDict_ShuffleList[listFor(requestedMapBonusType)];
    // Each pass scans the whole list before the next one loosens the rules, so a strict fit at the
    // back wins over a loose fit at the front.
    for (const Pass& pass : passesFor(requestedMapBonusType, lineage.size())) {
        const auto found =
            std::ranges::find_if(candidates, [&](const auto* group) { return fits(group, pass); });
        if (found == candidates.end()) continue;
        // Taken out before the reordering, after which `found` may point at another group.
        const MRS_Group_DatabaseOne* group = *found;
        LastInsertSameType(candidates, *group);
        return group;
    }
    return nullptr;
}

// The node's own group is not counted: if it, its parent and its grandparent share a region and
// the next ancestor does not, the result is 2. A group open to all regions gives 0.
int MapRootSystemDataMana::GetRenzokuTimes(const MapInfoOne_OPD& baseMap) {
    const std::string& field = baseMap.groupOPD->groupData->FieldGroup;
    if (field.empty()) return 0;
    int times = 0;
    for (auto* group = baseMap.groupOPD->ParentGroup(); group && group->groupData->IsEqualFieldGroup(field);
         group = group->ParentGroup())
        ++times;
    return times;
}

// A group in both the normal and the hard list gives "Normal,Hard1", and one in no list gives an
// empty string.
std::string MapRootSystemDataMana::GetBonusTypeStr(const MRS_Group_DatabaseOne& t) const {
    std::vector<std::string_view> names;
    for (std::size_t list = 0; list < groupBonusDict_ShuffleList.size(); ++list)
        if (QVRArray::IsEqual_1vsN(&t, groupBonusDict_ShuffleList[list])) names.push_back(kListNames[list]);
    return fmt::format("{}", fmt::join(names, ","));
}
