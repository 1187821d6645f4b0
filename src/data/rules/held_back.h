// What certain draws leave out. Every stage needs something else of the lowest rarity to give.
#pragma once

#include "data/items/item_ids.h"

namespace GameConst_Item {

// Gear that no box holds until the player has lost a number of runs.
inline constexpr int EarlyZyogaiItemList[] = {
    ItemIDC::冒険者の靴,         ItemIDC::レザーブーツ,     ItemIDC::レザーブーツp1,
    ItemIDC::レザーグローブ,     ItemIDC::ハンターグローブ, ItemIDC::ハンターグローブp1,
    ItemIDC::見習い勇者のマント,
};

// Skills that a first clear never draws.
inline constexpr int specialSkillZyogaiList[] = {
    SkillID::投げナイフ分散, SkillID::レーザーロッド, SkillID::光の矢,           SkillID::魔法発動装置,
    SkillID::魔法発動装置p1, SkillID::投げナイフ単射, SkillID::投げナイフ単射p1, SkillID::投げナイフ単射p2,
};

} // namespace GameConst_Item
