// The stages and the groups of stages from which route maps are put together. They never change after
// start-up.
#pragma once

#include "data/items/item.h"
#include "data/tables/route_tables.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

class MRS_GroupOne_OPD;

// What may drop on the stage asked for last. Asking for another stage empties every level's list and keeps
// the level, so a level that an earlier stage had is there, empty, where a box's draw takes a turn of the
// dice on it.
struct MRS_BoxLVCache {
    int CurrentOneMapIntID = -1;
    ItemsByBoxLV dict;
};

// A stage.
class MRS_Map_DatabaseOne {
public:
    explicit MRS_Map_DatabaseOne(const DO_Excel_RootMapOne::Param& row);

    const engine::Sprite* icoSp() const;
    // The items, or skills, that may drop here, in one table shared by all stages: it holds until another
    // stage is asked for.
    const ItemsByBoxLV& GetOKBoxLVItemListDict() const;
    const ItemsByBoxLV& GetOKBoxLVSkillListDict() const;
    std::string ToString() const { return OneMapName; }

    int OneMapIntID;
    std::string OneMapName;
    std::vector<DO_Excel_RootMapOne::StageMapObjIDs> StageMapObjID;
    int ZukanID;
    float Coin_s;
    float Item_s;
    float Skill_s;
    engine::Color icoColor;
    float icoScale;
    std::vector<int> EnemyGroupIDList;
    int Type1Hash;
    int Type2Hash;

private:
    std::string icon_;
};

// A group of stages, one for each of its nodes.
class MRS_Group_DatabaseOne {
public:
    // Whether one of its stages has this type. No stage has the empty type.
    bool IsEqaulType2(int Type2Hash) const;
    // Whether it may follow the stage of id `type`, whose group may insist on being named.
    bool IsParentOKTypeID(int type, bool baseIsNotALL) const;
    bool IsParentTypeALL() const { return !ParentOkMapIDList; }
    // Whether it starts with the same type of stage as one of these groups.
    bool IsEqualFristMapType2(std::span<MRS_GroupOne_OPD* const> list) const;
    // Whether its first stage is among the stages of `group`.
    bool IsEqualFristMapOneMapIntID(const MRS_Group_DatabaseOne& group) const;
    bool IsEqualFieldGroup(std::string_view t) const { return FieldGroup == t; }
    std::string ToString() const;

    int ID = 0;
    // Its region, or empty.
    std::string FieldGroup;
    bool isTown = false;
    // The map may grow after it.
    bool isNext = false;
    // Only groups that name their parents may follow.
    bool isNotALL = false;
    // Its successors are one from each list of `forceNextGroupIDList`.
    bool isNextSpecialMake = false;
    std::vector<std::vector<int>> forceNextGroupIDList;
    int requiredMinLV = 0;
    // The stages that it may follow; nothing for any.
    std::optional<std::vector<int>> ParentOkMapIDList;
    std::vector<const MRS_Map_DatabaseOne*> mapDataBaseList;
};
