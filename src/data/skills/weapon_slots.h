// The skill slots of gear. A slot holds an attack skill at a level, and raises that skill's attack while
// the gear is worn. All levels of one kind of gear share their slots. Requesting the save is the caller's
// business.
#pragma once

#include "data/items/item_ids.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class ItemAkuseOne;
class ItemOne;

namespace ItemAkuseDataMana {

enum class AkuseType { SKILL };

// One entry for each slot; null is an empty slot.
using Slots = std::vector<const ItemAkuseOne*>;

// The skills that a roll can give.
inline constexpr std::array ATKSkill{
    SkillID::メテオソード,
    SkillID::ソードレイン,
    SkillID::ソードレイン改,
    SkillID::欠けた赤い水晶,
    SkillID::欠けた青い水晶,
    SkillID::欠けた黄い水晶,
    SkillID::闇のルーン,
    SkillID::精霊の書,
    SkillID::ライトニング,
    SkillID::投げナイフ連射,
    SkillID::投げナイフ分散,
    SkillID::投げナイフ単射,
    SkillID::アダマンタイトのナイフ,
    SkillID::投げナイフ全方位,
    SkillID::魔法の矢,
    SkillID::光の矢,
    SkillID::矢の雨,
    SkillID::ディザスター,
    SkillID::ホークアイ,
    SkillID::レーザーロッド,
    SkillID::Fレーザーロッド,
    SkillID::光の杖,
    SkillID::ドラゴンの杖,
    SkillID::悪魔の杖,
    SkillID::破壊の杖,
};

// The lowest level of the item's or the skill's kind, and the highest level ever obtained.
const ItemOne& GetBaseItem(const ItemOne& item);
const ItemOne& GetBaseSkill(const ItemOne& skill);
const ItemOne& GetHaveBestItem(const ItemOne& item);
// The number of slots, which is that of the best level ever obtained.
int GetCurrentSlotTimes(const ItemOne& item);

// All slots of the item's kind, and only those that hold a skill.
Slots GetItemAkuse(const ItemOne& item);
Slots GetItemAkuseNoEmpty(const ItemOne& item, AkuseType getType);
void SetItemAkuse(const ItemOne& item, const Slots& entries);

// How many rolls the item's kind has had.
int GetItemAkuseTimes(AkuseType makeType, const ItemOne& item);
void SetItemAkuseTimes(AkuseType makeType, const ItemOne& item, int setTimes);
// Rolls an entry for giving up a unit of `baseItem`. It depends only on the player, the item and the count
// of rolls, so restarting the game does not change it.
const ItemAkuseOne* MakeAkuseManaFromKoukan(AkuseType akuseType, const ItemOne& baseItem);
// What that roll would give, without counting it.
const ItemAkuseOne* nextRoll(AkuseType akuseType, const ItemOne& baseItem);
// The skill of ATKSkill at a share from 0 to 1.
const ItemOne* GetSkillRandAkuse(float v);
// How a saved text of this type starts.
std::string_view GetAkuseTypeIDStr(AkuseType kind);

} // namespace ItemAkuseDataMana

// The content of a slot. There is one entry for each saved text, and it always holds a skill.
class ItemAkuseOne {
public:
    // Null for the empty text, and for one that cannot be read, which is logged once.
    static const ItemAkuseOne* GetItemAkuseOne(std::string_view text);
    // The saved text, such as "1,250100,3".
    static std::string MakeAkuseID(ItemAkuseDataMana::AkuseType type, const ItemOne& skill, int LV);
    // Drops all entries, along with the item records that they point to.
    static void clearPool();

    std::string GetAkuseID() const;
    // The share by which it raises the skill's attack.
    float SKILL_GetUpValue() const;
    // The skill's name, the level and the bonus, for a window.
    std::string SKILL_GetNameAndParaStr() const;

    const ItemOne* targetSkill; // the lowest level of its kind
    int LV;
};
