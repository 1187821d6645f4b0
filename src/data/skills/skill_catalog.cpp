/*
 * Joins each skill record with its action and keeps its battle figures. ManaInit fills the
 * catalogue and sets inst, so it has to run before GetSkillDataOne. For a battle, SetAkuse works
 * out the figures from the current bonuses, and SkillON then passes them to the action. Entries
 * point into the item catalogue, which must outlive them.
 */
#include "data/skills/skill_catalog.h"

#include "combat/skills/awakening.h"
#include "data/items/item_catalog.h"
#include "data/skills/weapon_slots.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "save/battle_stats.h"

namespace {

constexpr float kThousandCutsSeconds = 0.75f;

// What upgrade stones add to the attack of a kind of skill.
float upgradeBonus(const BattleStats& stats, int TypeID) {
    // Chosen by the kind of skill, so all skills of one TypeID share the bonus; other kinds get 0.
    switch (TypeID) {
    case SkillID::メテオソード: return stats.Kyouka_SkillMeteoATKs;
    case SkillID::光の矢: return stats.Kyouka_SkillHikarinoYaATKs;
    case SkillID::Fレーザーロッド: return stats.Kyouka_SkillFireLaserATKs;
    case SkillID::魔法発動装置: return stats.Kyouka_SkillMahouHatudouSoutiATKs;
    case SkillID::悪魔の書: return stats.Kyouka_SkillAkumaNoSyoATKs;
    default: return 0;
    }
}

} // namespace

// Num1 is the interval and Num2 to Num5 are the figures, of which the first is the attack. A
// negative tapTime means that the skill is no tap skill. tapSkill_AtkTime reads isTapSkill, so
// isTapSkill has to be declared before it.
SkillDataOne::SkillDataOne(const ItemOne& skill, SkillAction action, float tapTime)
    : item(&skill), baseSkill(&ItemAkuseDataMana::GetBaseSkill(skill)),
      intervalSec(skill.Num1), numA_Base{skill.Num2, skill.Num3, skill.Num4, skill.Num5},
      isTapSkill(tapTime >= 0), tapSkill_AtkTime(isTapSkill ? tapTime : 0), func(action) {}

// The two bonuses are added up before they multiply: 0.2 and 0.3 on a base attack of 50 give 75.
float SkillDataOne::GetAkuseLastATK() const {
    const BattleStats& stats = *GameDataMana::inst;
    const float bonus = stats.Akuse_KyoukaATKs.valueOr(baseSkill, 0) + upgradeBonus(stats, item->TypeID);
    return (bonus + 1) * numA_Base[0];
}

void SkillDataOne::SetAkuse() {
    // Starts again from the base figures, so repeated calls do not pile up bonuses.
    numA = numA_Base;
    numA[0] = GetAkuseLastATK();
}

float SkillDataOne::GetBattleIntervalSec(int slotID) const {
    const BattleStats& stats = *GameDataMana::inst;
    const auto slot = static_cast<std::size_t>(slotID);
    // A slot beyond the list has no cut of its own; a negative one becomes a huge index and ends
    // up here too.
    const float slotCut =
        slot < stats.addSkillTime_s_KobetuList.size() ? stats.addSkillTime_s_KobetuList[slot] : 0;
    // The cuts add up: 10 seconds with 0.1 for all slots and 0.2 for this one leave 7.
    return intervalSec * (1 - stats.addSkillTime_s - slotCut);
}

void SkillDataOne::SkillON() const {
    // Skills whose kind has no action do nothing here.
    if (func) func(numA);
}

std::string SkillDataOne::ToString() const {
    return item->GetDisplayName();
}

SkillDataMana::~SkillDataMana() {
    if (inst == this) inst = nullptr;
}

void SkillDataMana::ManaInit(const ItemDataMana& itemDataMana) {
    inst = this;
    for (const auto& [id, item] : itemDataMana.GetItemDict_ItemID()) {
        // Takes the ids from SkillNumberLine up to, but not including, OtherNumberLine. An id that
        // is already present keeps its entry.
        if (id >= ItemDataMana::SkillNumberLine && id < ItemDataMana::OtherNumberLine)
            skillDict_ItemID.try_emplace(id, *item, GetSkillFunc(item->TypeID),
                                         GetTapSkillATKTime(item->TypeID));
    }
}

SkillDataOne* SkillDataMana::GetSkillDataOne(int skillID) {
    const auto entry = inst->skillDict_ItemID.find(skillID);
    if (entry != inst->skillDict_ItemID.end()) return &entry->second;
    // noteMissing decides whether the error is logged; the caller gets null either way and has to
    // check for it.
    const std::string id = engine::toText(skillID);
    if (engine::log::noteMissing("skill", id)) engine::log::error("There is no skill " + id);
    return nullptr;
}

// Matches the exact TypeID, and several kinds can share one action. A kind without a case gets
// null, which SkillON accepts.
SkillAction SkillDataMana::GetSkillFunc(int TypeID) {
    switch (TypeID) {
    case 250000: return MySkill_KakuseiMana::SkillON_meteoSord;
    case 250030: return MySkill_KakuseiMana::SkillON_meteoSord_sin;
    case 250060: return MySkill_KakuseiMana::SkillON_meteoSord_tyou;
    case 250100: return MySkill_KakuseiMana::SkillON_sordRain;
    case 250120: return MySkill_KakuseiMana::SkillON_sordRainKai;
    case 250400: return MySkill_KakuseiMana::SkillON_baria;
    case 250420: return MySkill_KakuseiMana::SkillON_MapSordShield;
    case 250700: return MySkill_KakuseiMana::SkillON_RedCrystalPiece;
    case 250800: return MySkill_KakuseiMana::SkillON_DarkRune;
    case 250900: return MySkill_KakuseiMana::SkillON_SeireiBook;
    case 251000: return MySkill_KakuseiMana::SkillON_Lightning;
    case 252300:
    case 252500:
    case 253500: return MySkill_KakuseiMana::SkillON_knife_direct;
    case 252400: return MySkill_KakuseiMana::SkillON_knife_split;
    case 252600: return MySkill_KakuseiMana::SkillON_knife_all;
    case 253100: return MySkill_KakuseiMana::SkillON_GroundTrap;
    case 253960: return MySkill_KakuseiMana::SkillON_AkumaBook;
    case 255100:
    case 255120: return MySkill_KakuseiMana::SkillON_MagicBow_Line;
    case 255140: return MySkill_KakuseiMana::SkillON_MagicBow_Line_BigSize;
    case 255500:
    case 255520: return MySkill_KakuseiMana::SkillON_MagicBow_Yamanari;
    case 255600: return MySkill_KakuseiMana::SkillON_MagicBow_Yamanari_Homing;
    case 257100:
    case 257140:
    case 257180:
    case 257220:
    case 257260:
    case 257300: return MySkill_KakuseiMana::SkillON_RazerBeam;
    case 365400: return MySkill_KakuseiMana::SkillON_SpecialBook_SenbonGiri;
    default: return nullptr;
    }
}

float SkillDataMana::GetTapSkillATKTime(int TypeID) {
    // The -1 makes the constructor treat the skill as one that is not tapped.
    return TypeID == SkillID::千本切り ? kThousandCutsSeconds : -1;
}
