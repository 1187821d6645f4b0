/*
 * Rebuilds the hero's stats from nothing on each recomputation, so no bonus can be counted twice.
 * StatUPDSetItemDataAndMaxLVBunus resets the BattleStats part of the one instance, lets each
 * source add its share, then applies the gathered item values and the limits. The battle functions
 * work apart from that: a BattleInit call sets the sword factor for the coming battle, and the two
 * length functions combine it with the current stats. init has to run before any of them reads
 * `inst`.
 */
#include "save/battle_stats.h"

#include "data/items/item_catalog.h"
#include "data/rules/growth.h"
#include "data/skills/skill_catalog.h"
#include "data/skills/weapon_slots.h"
#include "debug/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "hero/upgrades/upgrade_rules.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/main_record.h"
#include "save/save_scheduler.h"
#include "shell/util/collections.h"
#include "town/blacksmith/slot_power.h"

namespace {

constexpr float kPercent = 0.01f;
constexpr float kMostCooldownCut = 0.5f;
constexpr int kSwordRollSeedOffset = 999;

// Empty slots are left out, so an index in the result is not a slot number.
std::vector<const ItemOne*> equippedItems() {
    std::vector<const ItemOne*> items;
    for (int slot = 0; slot < std::ssize(DataVIro38::inst->soubiItemIDA.value_ChangeNOT()); ++slot)
        if (const ItemOne* item = DataVI38W::GetEquipItem(slot)) items.push_back(item);
    return items;
}

} // namespace

GameDataMana::~GameDataMana() {
    // An instance that is destroyed after another has become `inst` must not clear the newer one.
    if (inst == this) inst = nullptr;
}

void GameDataMana::init() {
    inst = this;
    DataNumInit();
}

void GameDataMana::DataNumInit() {
    // Assigns the base part alone, which brings back the defaults written in BattleStats. The
    // sword factor is static and lies outside it, so a recomputation during a battle keeps the
    // roll.
    static_cast<BattleStats&>(*this) = {};
}

// The order matters: items use the upgrades' shares, the items' percentages apply on top of the level
// bonuses, and the skills' numbers need every bonus.
void GameDataMana::StatUPDSetItemDataAndMaxLVBunus(bool isSave) {
    if (!OkStatUPDSetItemDataAndMaxLVBunus) return;
    GameDataMana& stats = *inst;
    stats.DataNumInit();
    stats.SetKyoukaSeki();
    // Items from SkillNumberLine upwards add no stats here, though SetSoubiAkuse still reads them.
    for (const ItemOne* item : equippedItems())
        if (item->ItemID < ItemDataMana::SkillNumberLine) stats.setFromItemData(*item);
    stats.SetSkillFromItemData();
    stats.SetMaxLVBunus();
    stats.SetGoldSilverCrystal();
    stats.SetSkillSlotLVUPBonus();
    stats.SetTougizyou();
    stats.SetSoubiAkuse();
    for (const EquippedSkill& equipped : stats.skillList)
        equipped.skill->SetAkuse();
    stats.applyGatheredItemValues();
    stats.keepWithinLimits();
    QDEBUG_LOG(
        PlayerInfo("attack " + engine::toText(stats.atk) + ", hit points " + engine::toText(stats.hpm)));
    if (isSave) DataVIroSaveMana::DataSave38();
}

// The potions and the carry-over strength are added to, because the level bonuses raise them as
// well. The other values have this one source and are simply set. A share turns 25 percent into
// 0.25.
void GameDataMana::SetKyoukaSeki() {
    using Type = DataVI38W::ItemEXPType;
    const auto value = [](Type type) { return KyoukasekiMana::GetParameter(type, 0); };
    const auto share = [&](Type type) { return value(type) * kPercent; };
    const auto count = [&](Type type) { return engine::toInt(value(type)); };

    itemSordAddATKs = share(Type::Kyouka_SordATK);
    kagenoKenAddATKs = share(Type::Kyouka_KagenoKen);
    kyoukaseki_firstAddCoins = share(Type::Kyouka_FirstCoin);
    kyoukaseki_boxlv4_addItems = share(Type::Kyouka_DropKakuritu4);
    kyoukaseki_boxlv5_addItems = share(Type::Kyouka_DropKakuritu5);
    kyoukaseki_boxlv6_addItems = share(Type::Kyouka_DropKakuritu6);
    kyoukaseki_boxlv7_addItems = share(Type::Kyouka_DropKakuritu7);
    kyoukaseki_boxlv8_addItems = share(Type::Kyouka_DropKakuritu8);
    skillHikitugiKakera += value(Type::Kyouka_SkillKakera);
    potion += count(Type::Kyouka_Potion);
    Kyouka_SkillMeteoATKs = share(Type::Kyouka_SkillMeteoATKs);
    Kyouka_SkillNageNaihuZenhouiTimes = count(Type::Kyouka_SkillNageNaihuZenhouiTimes);
    Kyouka_SkillHikarinoYaATKs = share(Type::Kyouka_SkillHikarinoYaATKs);
    Kyouka_SkillSeireiNoSyoTimes = count(Type::Kyouka_SkillSeireiNoSyoTimes);
    Kyouka_SkillFireLaserATKs = share(Type::Kyouka_SkillFireLaserATKs);
    Kyouka_SkillMahouHatudouSoutiATKs = share(Type::Kyouka_SkillMahouHatudouSoutiATKs);
    Kyouka_SkillSordReinTimes = count(Type::Kyouka_SkillSordReinTimes);
    Kyouka_SkillSordReinKaiTimes = count(Type::Kyouka_SkillSordReinKaiTimes);
    Kyouka_SkillAkumaNoSyoATKs = share(Type::Kyouka_SkillAkumaNoSyoATKs);
    Kyouka_SkillYaminoRuneSizes = share(Type::Kyouka_SkillYaminoRuneSizes);
}

// The slot number is stored with each skill because negative ids, which mark empty slots, and ids
// without a skill leave no entry.
void GameDataMana::SetSkillFromItemData() {
    const std::vector<int>& slots = DataVIro38::inst->soubiSkillIDA.value_ChangeNOT();
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const int id = slots[slot];
        if (id >= ItemDataMana::OtherNumberLine) {
            engine::log::info("スキルセットにその他がセットされている:" + std::to_string(id));
        } else if (id >= 0) {
            if (SkillDataOne* skill = SkillDataMana::GetSkillDataOne(id)) skillList.push_back({skill, slot});
        }
    }
}

void GameDataMana::SetGoldSilverCrystal() {
    crystal_AddCoin_s = GameConst_Crystal::GetParame_Gold();
}

void GameDataMana::SetSkillSlotLVUPBonus() {
    for (const int slot : DataVI38W::GetSkillSlotLVList())
        OtherExtension::Set_ForceID_Fill0(addSkillTime_s_KobetuList, slot,
                                          KaziyaMana::GetSkillSlotPower(DataVI38W::GetSkillSlotLV(slot)));
}

void GameDataMana::SetTougizyou() {
    // Shares this sum with the level bonuses, so it has to add and not assign.
    kyoukasekiKakutokuBairitu_s += GameConst_Tougizyou::GetAddKyoukasekiBairitu() * kPercent;
}

void GameDataMana::SetSoubiAkuse() {
    // Bonuses for the same skill add up across all equipped items.
    for (const ItemOne* item : equippedItems())
        for (const ItemAkuseOne* entry : ItemAkuseDataMana::GetItemAkuse(*item))
            if (entry) Akuse_KyoukaATKs[entry->targetSkill] += entry->SKILL_GetUpValue();
}

void GameDataMana::applyGatheredItemValues() {
    ken_ookisa += ken_ookisa_ItemMax;
    // Scales what the level bonuses have left: 50 seconds and a gathered 20 percent give 50 * 80 *
    // 0.01 = 40. The duration below gains percentage points instead, so 100 and 30 give 130.
    kakuseiHatudouTime *= (100 - kakuseiHatudouTime100P_ItemNum_MaxOnly) * kPercent;
    kakuseiZikan100P += kakuseiZikan100P_ItemNum_MaxOnly;
}

void GameDataMana::keepWithinLimits() {
    hpm = std::max(hpm, 1.0);
    atk = std::max(atk, 1.0);
    speed = std::max(speed, 1.0f);
    // Cuts of 0.45, 0.05 and 0.05 would make 0.55 and are held at 0.5. The cuts by slot and those
    // for awakening are kept apart and not limited here.
    addSkillTime_s = std::min(addSkillTime_s, kMostCooldownCut);
}

void GameDataMana::BattleInit_NormalType(int MapInfoUID) {
    // Reset before the lookup, so that an unknown node leaves the plain size and not the last
    // battle's roll.
    add_hikarukakera = 1;
    const MapInfoOne_OPD* node = MapSelectMediator::GetInfo(MapInfoUID);
    if (!node) return;
    // Has to live until the roll below is done. Its seed follows the node's plays and clears, so
    // the result changes only when one of them does.
    const auto section =
        node->RandInRandOKFixStart(node->playTimes() + node->clearTimes() + kSwordRollSeedOffset);
    const Num_Kakuritu& larger = inst->kakurituKenOokisa;
    // With a chance of 20 and a gain of 30, a value below 0.2 makes the factor 1.3. A chance of 0
    // never succeeds.
    if (engine::random().value() < larger.kakuritu * kPercent) add_hikarukakera = 1 + larger.num * kPercent;
}

void GameDataMana::BattleInit_TougizyouType() {
    add_hikarukakera = 1;
}

float GameDataMana::GetSordLen(bool isNormalBattle) {
    // A size of 100 gives 100 * 0.018 = 1.8, or 2.34 with a factor of 1.3.
    return inst->ken_ookisa * (isNormalBattle ? add_hikarukakera : 1) * tyousei;
}

float GameDataMana::GetKakuseiSordLen() {
    // The roll enlarges the base size but not the awakened addition: (100 * 1.3 + 150) * 0.018 =
    // 5.04.
    return (inst->ken_ookisa * add_hikarukakera + inst->ken_ookisa_kakusei) * tyousei;
}
