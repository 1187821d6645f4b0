/*
 * Turns rows of the stage table into stage definitions and answers questions about stages and
 * groups. Item and skill drops go through one shared filter, which remembers its last stage in a
 * cache held by MapRootSystemDataMana.
 */
#include "map/route/definitions.h"

#include "data/items/item_catalog.h"
#include "engine/render/sprite.h"
#include "map/route/group.h"
#include "map/route/stage_catalog.h"
#include "shell/util/arrays.h"
#include "shell/util/log.h"

#include <fmt/format.h>

namespace {

// The cache holds one stage at a time and the result refers into it. After asking for stage 5 and
// then stage 7, the first reference shows the drops of 7, so copy what must last. The candidates
// are not part of the key, which is why items and skills have separate caches.
const ItemsByBoxLV& droppingOn(const MRS_Map_DatabaseOne& stage, const ItemList& candidates,
                               MRS_BoxLVCache& cache) {
    if (cache.CurrentOneMapIntID == stage.OneMapIntID) return cache.dict;
    cache.CurrentOneMapIntID = stage.OneMapIntID;
    // Empties the lists but keeps their levels, so a level found in the result may have no items.
    for (auto& [level, items] : cache.dict)
        items.clear();
    for (const ItemOne* item : candidates)
        if (item->IsOKMap(stage.Type1Hash, stage.Type2Hash)) cache.dict[item->BLV].push_back(item);
    return cache.dict;
}

} // namespace

// The two type texts are hashed once here, and later matches compare numbers. The picture is kept
// by name and looked up when icoSp is called.
MRS_Map_DatabaseOne::MRS_Map_DatabaseOne(const DO_Excel_RootMapOne::Param& row)
    : OneMapIntID(row.MRSOneMapIntID), OneMapName(row.MRSOneMapStrID), StageMapObjID(row.StageMapObjID),
      ZukanID(row.ZukanID), Coin_s(row.Coin_s), Item_s(row.Item_s), Skill_s(row.Skill_s),
      icoColor(row.IcoColor), icoScale(row.IcoScale), EnemyGroupIDList(row.EnemyGroupIDList),
      Type1Hash(engine::textHash(row.Type1)), Type2Hash(engine::textHash(row.Type2)), icon_(row.IcoSP) {}

const engine::Sprite* MRS_Map_DatabaseOne::icoSp() const {
    return engine::sprite(icon_);
}

const ItemsByBoxLV& MRS_Map_DatabaseOne::GetOKBoxLVItemListDict() const {
    return droppingOn(*this, ItemDataMana::inst->GetAllItemList(), MapRootSystemDataMana::inst->tempItem);
}

const ItemsByBoxLV& MRS_Map_DatabaseOne::GetOKBoxLVSkillListDict() const {
    return droppingOn(*this, ItemDataMana::inst->GetAllSkillList(), MapRootSystemDataMana::inst->tempSkill);
}

// A hash of 0 never matches, even if a stage in the group has that value.
bool MRS_Group_DatabaseOne::IsEqaulType2(int Type2Hash) const {
    return Type2Hash != 0 &&
           std::ranges::count(mapDataBaseList, Type2Hash, &MRS_Map_DatabaseOne::Type2Hash) > 0;
}

// A group without a parent list accepts any type, unless the caller sets baseIsNotALL to demand an
// explicit entry.
bool MRS_Group_DatabaseOne::IsParentOKTypeID(int type, bool baseIsNotALL) const {
    return ParentOkMapIDList ? QVRArray::IsEqual_1vsN(type, *ParentOkMapIDList) : !baseIsNotALL;
}

// Compares first stages alone, so this group and those in the list must each have at least one
// stage.
bool MRS_Group_DatabaseOne::IsEqualFristMapType2(std::span<MRS_GroupOne_OPD* const> list) const {
    return std::ranges::any_of(list, [this](const MRS_GroupOne_OPD* group) {
        return group->groupData->mapDataBaseList.front()->Type2Hash == mapDataBaseList.front()->Type2Hash;
    });
}

bool MRS_Group_DatabaseOne::IsEqualFristMapOneMapIntID(const MRS_Group_DatabaseOne& group) const {
    return QVRArray::IsEqual_1vsN(mapDataBaseList.front(), group.mapDataBaseList);
}

std::string MRS_Group_DatabaseOne::ToString() const {
    return fmt::format("GroupID:{:>3} ,フィールド:{} ,ボーナス:{} ,含むマップ:{} ,OK前マップリスト:{}", ID,
                       FieldGroup, MapRootSystemDataMana::inst->GetBonusTypeStr(*this),
                       QVRLog::strList(mapDataBaseList),
                       ParentOkMapIDList ? QVRLog::strList(*ParentOkMapIDList) : "ALL");
}
