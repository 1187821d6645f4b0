// Every stage and group definition, and the search for the group that should follow a node.
// The search relaxes its rules step by step, and sends what it finds to the back of the queue so that the
// map does not repeat itself.
#pragma once

#include "engine/core/ordered_map.h"
#include "map/route/definitions.h"
#include "map/route/group_type.h"

#include <array>
#include <unordered_map>

class MapInfoOne_OPD;

class MapRootSystemDataMana {
public:
    using Candidates = std::vector<const MRS_Group_DatabaseOne*>;

    static inline MapRootSystemDataMana* inst = nullptr;
    ~MapRootSystemDataMana();

    // Builds the definitions and becomes `inst`; the enemy groups must be loaded. A stage whose enemy groups
    // are missing is left out. Throws TableError when a group names a stage or a Type1 that is not there.
    void Init2(const DO_Excel_RootMapOne& stages = DO_Excel_RootMapOne::load(),
               const DO_Excel_RootMapGroup& groups = DO_Excel_RootMapGroup::load());

    // Gives the candidates a new order, as every start of the game and of a run does.
    void Shuffle();
    // The candidates for a type, in their present order. The two hard types share theirs.
    const Candidates& GetMRSGDO(TENum::MapBonusType mapBonusType) const;
    // An id that the table lacks gives a stand-in, since a save may hold it.
    const MRS_Group_DatabaseOne& GetGroupList(int GroupID) const;
    // Null when nothing fits. `zyogaiList` holds the groups just made after the same node.
    const MRS_Group_DatabaseOne* SearchMRSDataGroupOne(const MapInfoOne_OPD& baseMap,
                                                       TENum::MapBonusType requestedMapBonusType,
                                                       std::span<MRS_GroupOne_OPD* const> zyogaiList);

    // How many groups in a row before the node's own are of the same region.
    static int GetRenzokuTimes(const MapInfoOne_OPD& baseMap);
    // The names of the types that the group is a candidate for.
    std::string GetBonusTypeStr(const MRS_Group_DatabaseOne& t) const;

    // The collection-book ids of all stages.
    engine::OrderedSet<int> mapZukanList;
    // Shared by every stage, and kept with the definitions, since they hold records of the item table.
    MRS_BoxLVCache tempItem;
    MRS_BoxLVCache tempSkill;

private:
    void addStage(const DO_Excel_RootMapOne::Param& row);
    void addGroup(const DO_Excel_RootMapGroup::Param& row);
    std::vector<int> InitParentOkMapIDList(const DO_Excel_RootMapGroup::Param& row) const;

    std::unordered_map<std::string, MRS_Map_DatabaseOne> oneMapStrIDDict;
    engine::OrderedMap<std::string, std::vector<int>> oneMapIDListType1Dict;
    engine::OrderedMap<std::string, std::vector<int>> oneMapIDListType2Dict;
    std::unordered_map<int, MRS_Group_DatabaseOne> groupIDDict;
    // Normal, hard, town, bonus.
    std::array<Candidates, 4> groupBonusDict_ShuffleList;
};
