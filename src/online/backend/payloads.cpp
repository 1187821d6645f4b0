/*
 * Collects values from the save, the route map and the item records into the three things the
 * service receives: user data, statistics and event bodies. userDataOf and eventBodyOf pick a
 * builder by number, and the builders share small Entry functions so that a key has the same form
 * wherever it is sent. User data is text made by textOf, while statistics and most event fields
 * stay numbers. Everything is read at the moment of the call, so the caller must ask while the
 * state it wants to report is still in place.
 */
#include "online/backend/payloads.h"

#include "data/items/item_catalog.h"
#include "data/items/owned_items.h"
#include "data/localize.h"
#include "engine/core/math.h"
#include "hero/inventory/absorb_window.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "online/backend/backend_client.h"
#include "online/device_facts.h"
#include "save/main_record.h"
#include "save/play_events.h"
#include "save/player_state.h"
#include "save/second_record.h"
#include "shell/util/log.h"
#include "shell/util/strings.h"
#include "town/blacksmith/slot_purchases.h"
#include "town/shop/shop_window.h"

#include <fmt/core.h>

using engine::Json;

namespace backend {
namespace {

// Applies to each value separately, not to a whole snapshot.
constexpr int kLongestText = 10000;

// Looks the instance up on each call, so no builder holds on to an old save.
DataVIro38& save() {
    return *DataVIro38::inst;
}

// A number, a text or a collection, saved or plain.
template <class Value>
std::string textOf(const Value& value) {
    // Unwraps a saved value by calling itself until a plain one is left, which is then logged as
    // text and cut to length. The first test wins for a type that fits both. The branches must be
    // `if constexpr`, since a plain int has neither member and the discarded calls would not
    // compile.
    if constexpr (requires { value.value_ChangeNOT(); }) {
        return textOf(value.value_ChangeNOT());
    } else if constexpr (std::is_base_of_v<SaveTypeWParent, Value>) {
        return textOf(value.value());
    } else {
        return QVRStr::MaxSubstring(QVRLog::GetStr(value), kLongestText);
    }
}

// --- The entries that more than one snapshot holds ---

using Entry = UserData::value_type;

// Change a key or a form here and it changes in every snapshot that uses the entry: coins, for
// example, go out with the current run, with a purchase and in the sample.
Entry coins() {
    return {"Coin", textOf(save().coin())};
}
Entry walletRecords() {
    return {"KirokuCoinCrystal", textOf(save().kiroku)};
}
Entry playSeconds() {
    return {"GameAllStartSumTime", textOf(save().gameAllStartSumTime)};
}
Entry battlesStarted() {
    return {"CurrentAllPlayTimes", textOf(MapSelectMediator::GetAllPlayTimes())};
}
Entry equipment() {
    return {"SoubiItem", textOf(save().soubiItemIDA)};
}
Entry skills() {
    return {"SoubiSkill", textOf(save().soubiSkillIDA)};
}
Entry itemsUsed() {
    return {"SumUseItem", textOf(ItemDataMana::inst->haveItem.GetUseItemSumTimesDict())};
}
Entry itemsObtained() {
    return {"SumHavaItem", textOf(ItemDataMana::inst->haveItem.GetHaveItemSumTimesDict())};
}

// The last entry has a key chosen at run time. While that key is empty the entry is left out, so
// no value is sent under an empty name.
UserData endedRun() {
    UserData data{{"GameOverTimes", textOf(save().gameOverTiems)},
                  {"CurrentGameStartVer", textOf(save().game1StartVer)},
                  {"SoubiItem_BestGame", textOf(DataVIro59::inst->soubiItemIDA_BestGame)},
                  {"SoubiSkill_BestGame", textOf(DataVIro59::inst->soubiSkillIDA_BestGame)},
                  {"BestClearMapLV", textOf(DataVI38W::AllBestLV())},
                  battlesStarted(),
                  walletRecords()};
    if (const std::string& key = PlayDataManaAllMediator::MapKisekiID; !key.empty())
        data.emplace_back(key, textOf(PlayDataManaAllMediator::MapKisekiData));
    return data;
}

UserData itemExperience() {
    return {itemsUsed(),
            {"CrystalExpGold", textOf(save().crystalExpGold)},
            {"CrystalExpSilver", textOf(save().crystalExpSilver)},
            {"OtherEXP", textOf(save().otherEXP)}};
}

UserData currentRun() {
    return {{"CurrentBestClearMapLV", textOf(MapSelectMediator::GetMaxLVClearMapLV())},
            {"Crystal", textOf(save().crystal())},
            coins(),
            {"HP_s", textOf(save().hp_s)},
            itemsObtained(),
            playSeconds(),
            {"CurrentAllClearTimes", textOf(MapSelectMediator::GetAllClearTimes())},
            walletRecords()};
}

// The system facts travel as one bracketed text under a single key: on API level 33 it starts with
// [Android:33,LanDevice: and goes on with the two country texts.
UserData versionsAndDevice() {
    return {{"VerList", textOf(save().VerList)},
            {"ABTest", textOf(DataVIro59::inst->ABTest)},
            {"Sys", fmt::format("[Android:{},LanDevice:{},LanSelect:{}]", SystemData::GetAndroidAPI(),
                                L::GetDeviceContryStr(), L::GetContryStr())}};
}

// --- Event bodies ---

const MapInfoOne_OPD* battleNode() {
    // The node is found through the id last stored in TempMapInfoUID, and may be null. The two
    // battle bodies are then empty, and ZandriOtherMana::SetEvent sends an event with an empty
    // body without one.
    return MapSelectMediator::GetInfo(PlayDataManaAllMediator::TempMapInfoUID);
}

Json::Object battleStart(const MapInfoOne_OPD* node) {
    if (!node) return {};
    return {{"MapInfoUID", node->MapInfoUID()},
            {"OneMapIntID", node->GetOneMapIntID()},
            {"BaseLV", node->GetMapBaseLV(true)},
            {"BattleLV", node->GetMapBattleLV()}};
}

// Unlike the user data, which holds Crystal, Coin and HP_s as text, this body sends them as
// numbers. A reader of both has to expect both forms.
Json::Object battleClear(const MapInfoOne_OPD* node) {
    if (!node) return {};
    return {{"MapInfoUID", node->MapInfoUID()},
            {"OneMapIntID", node->GetOneMapIntID()},
            {"Crystal", save().crystal()},
            {"Coin", save().coin()},
            {"HP_s", save().hp_s.value()}};
}

// Mixes the two forms: the counters are numbers, but the equipment, skills and wallet records come
// from the shared entries and are texts, cut at the same length as in the user data.
Json::Object gameOver() {
    return {{"GameOverTimes", save().gameOverTiems.value()},
            equipment(),
            skills(),
            {"CurrentBestClearMapLV", MapSelectMediator::GetMaxLVClearMapLV()},
            {"CurrentAllClearTimes", MapSelectMediator::GetAllClearTimes()},
            {"CurrentAllPlayTimes", MapSelectMediator::GetAllPlayTimes()},
            walletRecords()};
}

// Narrows the unsigned size to the int that the statistics use.
int countOf(const engine::OrderedSet<int>& set) {
    return static_cast<int>(set.size());
}

} // namespace

// Jobs overlap on purpose-free keys such as KirokuCoinCrystal, which three of them send; each
// sends the value current at its own run, so the latest one to run has the newest value.
UserData userDataOf(int job) {
    switch (job) {
    case kEndedRunJob: return endedRun();
    case kAbsorptionJob: return itemExperience();
    case kEquipmentJob:
        return {equipment(), skills(), itemsUsed(), playSeconds(), battlesStarted(), walletRecords()};
    case kCurrentRunJob: return currentRun();
    case kPurchaseJob: return {coins(), itemsObtained()};
    case kDeviceJob: return versionsAndDevice();
    default: return {};
    }
}

UserData sampleUserData() {
    return {playSeconds(), battlesStarted(), equipment(), skills(), coins()};
}

// Statistics are integers, so the play time is converted from its saved form. The stage, item and
// skill figures are sizes of sets: an item obtained five times adds 1 to ItemTimes, not 5.
Json::Object playStatistics() {
    using Name = ZandriMana::ToukeiID;
    Json::Object statistics;
    statistics.emplace_back(Name::MaxLV, DataVI38W::AllBestLV());
    statistics.emplace_back(Name::PlayTime, engine::toInt(save().gameAllStartSumTime.value()));
    statistics.emplace_back(Name::GameOverTimes, save().gameOverTiems.value());
    statistics.emplace_back(Name::StageTimes, countOf(DataVIro59::inst->mapZukanList.value_ChangeNOT()));
    statistics.emplace_back(Name::ItemTimes,
                            countOf(ItemDataMana::inst->GetOnceOrMoreHaveItemNameHashList()));
    statistics.emplace_back(Name::SkillTimes,
                            countOf(ItemDataMana::inst->GetOnceOrMoreHaveSkillNameHashList()));
    return statistics;
}

// The record is kept as a floating-point number but sent as an int. A later search for the
// player's rank compares values exactly, so it has to be given this same converted integer.
Json::Object arenaStatistics() {
    const double record = DataVI38W::GetOtherDict(DataVI38W::OtherDictID::Slime1MyMaxRecord);
    return {{std::string(ZandriMana::ToukeiID::Slime1), engine::toInt(record)}};
}

// Several bodies read values that other windows leave behind, such as TempProduct, TempCost,
// SumExp and the current slot. Build the body before the next purchase, absorption or slot change
// overwrites them. Coin is the balance at this moment, so whether it already reflects the cost
// depends on when the caller asks.
Json::Object eventBodyOf(int id) {
    const int slot = KaziyaMana::CurrentSlotID;
    switch (id) {
    case kBattleStartBody: return battleStart(battleNode());
    case kBattleClearBody: return battleClear(battleNode());
    case kGameOverBody: return gameOver();
    case kAbsorptionBody:
    case kOtherAbsorptionBody: return {{"UseExp", LayerUI_ItemKyusyu::SumExp}};
    case kSlotUnlockBody: return {{"CurrentSlotID", slot}};
    case kPurchaseBody:
        return {{"Product", LayerUI_TownShop::TempProduct},
                {"Cost", LayerUI_TownShop::TempCost},
                {"Coin", save().coin()}};
    case kSkillSlotBody: return {{"CurrentSlotID", slot}, {"SkillSlotLV", DataVI38W::IsUnlockSlot(slot)}};
    default: return {};
    }
}

} // namespace backend
