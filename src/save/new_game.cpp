// What a fresh game starts with, and what a new run keeps of the last one.
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/localize.h"
#include "engine/core/math.h"
#include "hero/upgrades/upgrade_rules.h"
#include "online/app_version.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/options.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/util/collections.h"
#include "shell/windows/pop_windows.h"

#include <fmt/format.h>

namespace DataVIroSaveMana {
namespace {

// A fresh game both wears and owns this item: startingEquipment puts it in the first slot, and
// DataInit adds one to the owned items.
constexpr int kStartingBoots = ItemIDC::冒険者の靴;
constexpr int kEquipmentSlots = 12;
constexpr int kOpenEquipmentSlots = 4;
// What one unit of an older save's crystal experience is worth.
constexpr double kOldCrystalExpRate = 1000;

void announceStones(int stones) {
    constexpr int kStoneIcon = 7;
    const std::string stone(L::Item("強化石"));
    std::string text =
        fmt::format("<align=\"center\"><size=135%>{}{}x{}!</size>\n\n<size=85%>{}", stone,
                    L::IcoItem(kStoneIcon), stones, L::Main("ゲームオーバ時のLVが高いほど獲得できます"));
    for (const int exampleLevel : {90, 110, 170})
        text += fmt::format("\n{}LV...{}x{}", exampleLevel, stone,
                            KyoukasekiMana::GetKyoukaSekiTimes(exampleLevel));
    text += "\n...";
    PopWindowMediator::StartCommonTitleMesageButton1("", text, "")
        .OP_CloseON(nullptr, true)
        .OP_SetWH(710, 600);
}

// Pays for the level reached in the ended run. The stones are added even when there is no window
// manager; only the announcement then falls away.
void payStones(int level) {
    const int earned = KyoukasekiMana::GetKyoukaSekiTimes(level);
    if (earned <= 0) return;
    const float rate = GameDataMana::inst->kyoukasekiKakutokuBairitu_s + 1;
    // The added 0.5 rounds to the nearest whole stone: with a bonus of 0.25 and 10 stones earned,
    // 1.25 × 10 + 0.5 gives 13.
    const int stones = engine::toInt(rate * static_cast<float>(earned) + 0.5f);
    DataVI38W::AddKyoukaseki(stones);
    if (PopWindowMana::inst) announceStones(stones);
}

// A tie counts as the best run.
void recordIfBestRun(int level) {
    const DataVIro38& record = *DataVIro38::inst;
    DataVI38W::setAllBestLV(level);
    // A run below the best level leaves the stored best equipment and skills as they were.
    if (level != record.BeforeParentBestLV.value()) return;
    DataVIro59::inst->soubiItemIDA_BestGame.value_ChangeON() = record.soubiItemIDA.value_ChangeNOT();
    DataVIro59::inst->soubiSkillIDA_BestGame.value_ChangeON() = record.soubiSkillIDA.value_ChangeNOT();
}

void rememberObtainedItems() {
    // Takes only ids from ItemNumberLine up to, but not including, SkillNumberLine, which keeps
    // skills out. The target is a set, so an item obtained in several runs is held once.
    for (const int id : ItemDataMana::inst->haveItem.GetOnceOrMoreHaveItemIDList())
        if (id >= ItemDataMana::ItemNumberLine && id < ItemDataMana::SkillNumberLine)
            DataVIro38::inst->parentGameAllHaveItem.value().insert(id);
}

void clearRun() {
    using enum DataVI38W::Kiroku;
    DataVIro38& record = *DataVIro38::inst;
    record.game1StartVer.setValue(SystemDataInit::AppVerInt);
    record.game1StartSumTime.setValue(0);
    record.hp_s.setValue(1);
    // Goes through setCoin so that the field holds the offset and not kNotYetSet.
    record.setCoin(0);
    // Only the four counters of the run go back to 0; the list's other entries outlive it.
    for (const auto entry : {RunCoinsEarned, RunCoinsUsed, RunCrystalsEarned, RunCrystalsUsed})
        OtherExtension::Set_ForceID_Fill0(record.kiroku.value_ChangeON(), static_cast<int>(entry), 0);
    record.specialBunusDict.value_ChangeON().clear();
    record.shopSoldOutDict.value_ChangeON().clear();
    DataVI38W::ClearMapTokuyu();
    DataVIro59::inst->shopHistoryList.value_ChangeON().clear();
    DataVIro59::inst->otherGameOverResetDict.value_ChangeON().clear();
}

} // namespace

std::vector<int> startingEquipment() {
    std::vector<int> slots(kOpenEquipmentSlots, DataVI38W::kEmptySlot);
    // The resize keeps the four empty slots and adds eight locked ones. With the boots put in
    // front, the result is the boots, three empty slots and eight locked slots.
    slots.resize(kEquipmentSlots, DataVI38W::kLockedSlot);
    slots.front() = kStartingBoots;
    return slots;
}

// Fills in only what the loaded record lacks, so it can run on an existing save without resetting
// it. The result tells whether the wallet, the equipment or the items had to be filled in.
bool DataInit() {
    DataVIro38& record = *DataVIro38::inst;
    // The gaps are all noted before the first one is filled, since the return value needs the
    // state as it was loaded.
    const bool lacksCrystals = record.tcrystal.value() == initDouble;
    const bool lacksCoins = record.tcoin.value() == initDouble;
    const bool lacksEquipment = record.soubiItemIDA.value_ChangeNOT().empty();
    const bool lacksItems = ItemDataMana::inst->haveItem.GetCountHaveItemTypes() == 0;

    if (lacksCrystals) record.setCrystal(0);
    if (lacksCoins) record.setCoin(0);
    if (lacksEquipment) DataVI38W::SetEquipItem(startingEquipment(), false);
    // An empty list has nothing to lock, so ResetSkill grows it to the usable number of slots, all
    // empty.
    if (DataVI38W::GetCurrentSkillList().empty()) DataVI38W::ResetSkill();
    if (lacksItems) ItemDataMana::inst->haveItem.Puls1HaveItemData(kStartingBoots, 1, false);
    // Carries over the experience of older saves while the present total is 0: 2 gold and 3 silver
    // become 2000 + 3000 = 5000.
    if (DataVI38W::GetGoldSilverCrystal() == 0)
        DataVI38W::SetGoldSilverCrystal(record.crystalExpGold.value() * kOldCrystalExpRate +
                                        record.crystalExpSilver.value() * kOldCrystalExpRate);
    // The group is the player's for good, so it is written without waiting for another change.
    const bool lacksGroup = DataVI59W::GetABTest() <= 0;
    DataVI59W::InitABTest();
    if (lacksGroup) DataSave59();
    return lacksCrystals || lacksCoins || lacksEquipment || lacksItems;
}

// The order matters. The best run and the parent skills are copied from the current skill list, so
// both come before ResetSkill empties it. The rings of the ended run go before ResetSkill too,
// because it counts the usable slots from them. Both records are saved last, when every change is
// in.
void RestartGame(int currentMaxLV) {
    payStones(currentMaxLV);
    recordIfBestRun(currentMaxLV);
    DataVI38W::ResetSkillRingBrokenAndEx();
    DataVI38W::SetParentSkill();
    DataVI38W::ResetSkill();
    rememberObtainedItems();
    clearRun();
    DataSave38();
    DataSave59();
}

} // namespace DataVIroSaveMana
