// Experience and counts, the flags of route-map nodes, and the numbers with no key of their own.
#include "hero/upgrades/upgrade_rules.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/util/collections.h"

#include <array>

namespace DataVI38W {
namespace {

// By ItemEXPType. Every existing save depends on these. Kage1 has only experience and ResetTicket only a
// count, which is how they can share a place.
constexpr std::array kListPlaces{
    0,  0,  1,  5,  6,                      // None, the shadow swords, the gold crystal, upgrade stones
    7,  8,  9,  10, 11, 29,                 // the general upgrades
    12, 13, 14, 15, 16,                     // the drop upgrades
    17, 18, 19, 20, 30, 31, 32, 33, 34, 35, // the skill upgrades
    21,                                     // FirstBook
    22, 23, 24, 25, 26, 27, 28,             // treasure-box points
    0,                                      // ResetTicket
};
// Ties the table to the enumeration, whose last entry is ResetTicket: a type added before it
// without a place stops the build. It checks the length only, not whether two types share a place.
static_assert(kListPlaces.size() == static_cast<std::size_t>(ItemEXPType::ResetTicket) + 1);

// A node's flag is kept under node id × kNodeKeyStep + the flag's number.
enum NodeFlag { RecoveryUsed = 13, FogCleared = 18, ItemsTaken = 21, GuaranteedBox = 24 };
// Node 12 with FogCleared gives 12 × 100 + 18 = 1218. Flag numbers have to stay below 100, or they
// would run into the keys of the next node.
constexpr int kNodeKeyStep = 100;

int keyOf(int MapInfoUID, NodeFlag flag) {
    return MapInfoUID * kNodeKeyStep + flag;
}

const engine::OrderedMap<int, int>& nodeFlags() {
    return DataVIro38::inst->mapTokuyuDict.value_ChangeNOT();
}

// Creates a missing flag at 0, so even an unchanged reference makes contains() true for that key.
// Code that only looks should use nodeFlags().
int& flagToChange(int MapInfoUID, NodeFlag flag) {
    return DataVIro38::inst->mapTokuyuDict.value_ChangeON()[keyOf(MapInfoUID, flag)];
}

} // namespace

int GetItemEXPTypeNum(ItemEXPType type) {
    // A value outside the enumeration throws std::out_of_range here instead of reading past the
    // table.
    return kListPlaces.at(static_cast<std::size_t>(type));
}

// Experience and counts lie in two separate lists, but a type has the same place in both.
double GetItemEXP(ItemEXPType type) {
    return OtherExtension::Get_ForceID_No0(DataVIro38::inst->otherEXP.value_ChangeNOT(),
                                           GetItemEXPTypeNum(type));
}

void SetItemEXP(ItemEXPType type, double experience) {
    OtherExtension::Set_ForceID_Fill0(DataVIro38::inst->otherEXP.value_ChangeON(), GetItemEXPTypeNum(type),
                                      experience);
}

double GetGoldSilverCrystal() {
    return GetItemEXP(ItemEXPType::Gold);
}

void SetGoldSilverCrystal(double experience) {
    SetItemEXP(ItemEXPType::Gold, experience);
}

int GetOtherItem(ItemEXPType type) {
    return OtherExtension::Get_ForceID_No0(DataVIro38::inst->otherItemTimes.value_ChangeNOT(),
                                           GetItemEXPTypeNum(type));
}

void SetOtherItem(ItemEXPType type, int count) {
    OtherExtension::Set_ForceID_Fill0(DataVIro38::inst->otherItemTimes.value_ChangeON(),
                                      GetItemEXPTypeNum(type), count);
}

void PlusOtherItem(ItemEXPType type, int plusNum) {
    // Reads the count and writes the sum back; UseOtherItem comes through here with a negative
    // number.
    SetOtherItem(type, GetOtherItem(type) + plusNum);
}

void UseOtherItem(ItemEXPType type, int useNum) {
    PlusOtherItem(type, -useNum);
}

void AddKyoukaseki(int stones) {
    // A negative amount counts as 0, so this can only add: with 10 stones held, -5 leaves 10. The
    // second limit lifts a stored total below 0 up to 0.
    const int total = GetOtherItem(ItemEXPType::KyoukaSeki) + std::max(stones, 0);
    SetOtherItem(ItemEXPType::KyoukaSeki, std::max(total, 0));
}

int GetSumKyoukaseki() {
    // The bonus stones are added at each reading and are not stored with the count, so they must
    // not be written back through SetOtherItem.
    return GetOtherItem(ItemEXPType::KyoukaSeki) + GameDataMana::inst->lvBonusAddKyoukasekiTimes;
}

double GetLeftKyoukaSeki() {
    return GetSumKyoukaseki() - KyoukasekiMana::GetALLUSEKyoukaSeki();
}

bool IsKaihukuZumi(int MapInfoUID) {
    // The key's presence is the flag, whatever its value.
    return nodeFlags().contains(keyOf(MapInfoUID, RecoveryUsed));
}

void SetKaihukuZumi(int MapInfoUID) {
    // The first call creates the entry with 1; later calls raise it without changing what
    // IsKaihukuZumi answers.
    ++flagToChange(MapInfoUID, RecoveryUsed);
}

bool IsKiriKaizyo(int MapInfoUID) {
    return nodeFlags().contains(keyOf(MapInfoUID, FogCleared));
}

void SetKiriKaizyo(int MapInfoUID) {
    ++flagToChange(MapInfoUID, FogCleared);
}

int GetKiriKaizyoCount() {
    // The remainder strips the node id from the key: 1218 leaves 18 and counts, while 1213 leaves
    // 13 and does not.
    return static_cast<int>(std::ranges::count_if(
        nodeFlags(), [](const auto& flag) { return flag.first % kNodeKeyStep == FogCleared; }));
}

int GetMapItemNum(int MapInfoUID) {
    return nodeFlags().valueOr(keyOf(MapInfoUID, ItemsTaken), 0);
}

void SetMapItemNum(int MapInfoUID, int digits) {
    // Replaces all of the node's digits at once, so a caller that marks one item has to pass the
    // digits of the others along.
    flagToChange(MapInfoUID, ItemsTaken) = digits;
}

bool IsGetMapItemNum(int MapInfoUID, int mapItemNum) {
    constexpr std::array kDigitPlaces{1, 10, 100, 1000, 10000};
    if (mapItemNum < 0 || mapItemNum >= std::ssize(kDigitPlaces)) return false;
    // Each item has its own decimal digit, counted from the right. With 10010 stored, items 1 and
    // 4 are taken: 10010 / 10 % 10 is 1, while for item 2 10010 / 100 % 10 is 0.
    return GetMapItemNum(MapInfoUID) / kDigitPlaces[mapItemNum] % 10 != 0;
}

int GetItemKakuteiTkarabako(int MapInfoUID) {
    // Gives -1 when nothing is stored, because 0 is itself a valid item number.
    return nodeFlags().valueOr(keyOf(MapInfoUID, GuaranteedBox), -1);
}

void SetItemKakuteiTkarabako(int MapInfoUID, int mapItemNum) {
    flagToChange(MapInfoUID, GuaranteedBox) = mapItemNum;
}

void ClearMapTokuyu() {
    DataVIro38::inst->mapTokuyuDict.value_ChangeON().clear();
}

// Tells a number never stored from a stored 0, which GetOtherDict cannot do.
bool IsOtherDict(int ID) {
    return DataVIro38::inst->otherDict.value_ChangeNOT().contains(ID);
}

double GetOtherDict(int ID) {
    return DataVIro38::inst->otherDict.value_ChangeNOT().valueOr(ID, 0);
}

void SetOtherDict(int ID, double value) {
    DataVIro38::inst->otherDict.value_ChangeON()[ID] = value;
}

} // namespace DataVI38W
