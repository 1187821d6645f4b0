/*
 * Copies a table row into a record when it is built, then answers questions about it: its texts,
 * its order among others, its absorption value and the stages it fits. The display name and the
 * effect text are built on first use and kept in mutable members, so const methods can rebuild
 * them, and a reference returned earlier then shows the new text.
 */
#include "data/items/item.h"

#include "data/items/effect_text.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/localize.h"
#include "data/skills/skill_catalog.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <compare>

namespace {

constexpr std::string_view gazounasiIco = "icons/unknown_item";

// By rarity, from 1.
constexpr int kAbsorbExp[] = {1000, 5000, 40000, 150000, 300000, 450000};
constexpr int kShopAbsorbExpPerRarity = 100;

// A row may list fewer than five numbers; those it lacks read as 0.
float numberAt(const DO_Excel_Item::Param& row, std::size_t index) {
    return index < row.NumA.size() ? row.NumA[index] : 0;
}

} // namespace

// Members are initialised in the order of their declaration, so isSkill can read ItemID and BLV
// here only because the class declares them before it.
ItemOne::ItemOne(const DO_Excel_Item::Param& row)
    : ItemID(row.ItemID), TypeID(row.TypeID), Name(row.Name), NameHash(row.NameHash), LV(row.LV),
      Seigen(row.Seigen), Num1(numberAt(row, 0)), Num2(numberAt(row, 1)), Num3(numberAt(row, 2)),
      Num4(numberAt(row, 3)), Num5(numberAt(row, 4)), BLV(row.BLV), ShopCost_s(row.ShopCost_s),
      NoShop(row.NoShop), ReKakuritu(row.ReKakuritu), AkuseSlot(row.AkuseSlot),
      ParentHaveCheckA(row.ParentHaveCheckA), OK_MRSType12Hash(row.OK_MRSType12Hash),
      OFF_MRSType12Hash(row.OFF_MRSType12Hash), isSkill(BLV > 0 && ItemID >= ItemDataMana::SkillNumberLine),
      icon_(row.SP.empty() ? gazounasiIco : row.SP) {}

const engine::Sprite* ItemOne::sp() const {
    return engine::sprite(icon_);
}

std::string ItemOne::GetDisplayName() const {
    if (LV == 0) return L::Item(Name);
    return L::Item(Name) + (L::IsContryKanji2() ? "+" : " +") + engine::toText(LV);
}

const std::string& ItemOne::displayName() const {
    if (displayName_.empty() || L::GetContry() != displayNameLanguage_) displayName_ = GetDisplayName();
    displayNameLanguage_ = L::GetContry();
    return displayName_;
}

// The attack can change between calls, so the value that the text was written for is kept and
// compared. Without skill data the record's own Num2 is used, which leaves no bonus to show.
const std::string& ItemOne::GetEffect() const {
    const SkillDataOne* skill = isSkill ? SkillDataMana::GetSkillDataOne(ItemID) : nullptr;
    const float attack = skill ? skill->GetAkuseLastATK() : Num2;
    if (effect_.empty() || attack != effectAttack_ || L::GetContry() != effectLanguage_)
        effect_ = effectText(*this, attack);
    effectAttack_ = attack;
    effectLanguage_ = L::GetContry();
    return effect_;
}

std::string ItemOne::ToString(bool noNumber) const {
    const std::string name = LV == 0 ? Name : Name + '+' + engine::toText(LV);
    return noNumber ? name : name + '(' + engine::toText(ItemID) + ')';
}

int ItemOne::CompareTo(const ItemOne& other) const {
    // Within one NameHash, level 1 sorts before level 2 whatever their ids; between different
    // hashes the level plays no part.
    const auto order = NameHash == other.NameHash ? LV <=> other.LV : ItemID <=> other.ItemID;
    return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

int ItemOne::GetKyusyuExp(bool shop) const {
    // BLV counts from 1 and the array from 0: rarity 3 gives 40000, or 300 for a shop unit. A BLV
    // of 0 or less also gives -1.
    if (BLV < 1 || BLV > std::ssize(kAbsorbExp)) return -1;
    return shop ? kShopAbsorbExpPerRarity * BLV : kAbsorbExp[BLV - 1];
}

bool ItemOne::IsOKMap(int Type1Hash, int Type2Hash) const {
    const auto isOfTheStage = [&](int hash) { return hash == Type1Hash || hash == Type2Hash; };
    // An empty OK list admits every stage, and a match in the OFF list rules a stage out even when
    // the OK list names it.
    return (OK_MRSType12Hash.empty() || std::ranges::any_of(OK_MRSType12Hash, isOfTheStage)) &&
           std::ranges::none_of(OFF_MRSType12Hash, isOfTheStage);
}

std::string ItemOne::Seigen1UtypeStr(int TypeID) {
    switch (ItemIDC::GetUType(TypeID)) {
    case ItemIDC::Typeマント: return L::Item("マント");
    case ItemIDC::Type剣: return L::Item("剣");
    case ItemIDC::Type足: return L::Item("足の防具");
    case ItemIDC::Type手: return L::Item("手の防具");
    default: return {};
    }
}
