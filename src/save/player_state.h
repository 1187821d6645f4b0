// The typed front of the main save record: wallet, hit points, slots, counters and node flags.
// It needs the records loaded. Unless an operation says so, requesting a save is left to the caller.
#pragma once

#include <span>
#include <string>
#include <vector>

class ItemOne;

namespace DataVI38W {

// --- Wallet. Nothing stops a balance from going below 0: ask IsCoin or IsCrystal first. ---

void AddCoin(double coin);
void UseCoin(double coin);
// Whether the player can pay that much.
bool IsCoin(double checkCoin);
void AddCrystal(double amount);
void UseCrystal(double amount);
bool IsCrystal(double amount);

// The places in the record's `kiroku` list.
enum class Kiroku {
    RunCoinsEarned,
    RunCoinsUsed,
    TotalCoinsEarned,
    TotalCoinsUsed,
    RunCrystalsEarned,
    RunCrystalsUsed,
    TotalCrystalsEarned,
    TotalCrystalsUsed,
};
double getKiroku(Kiroku entry);

// --- Hit points, as a share of the maximum. A battle holds them from its start to its end. ---

inline bool isBattleNow_HP_s = false;

// Both log an error while a battle holds the share, and go on.
double HP_s();
void setHP_s(double share);
// Hands the share to a battle.
double GetBattleNow_HP_s();
// Stores the share during a battle and requests a save.
void MiddleBattle_HP_s(double share);
// Takes the share back from the battle.
void EndBattle_HP_s(double share);
void HealHP(double hitPoints);
// As "58/120".
std::string HPHPMStr(double hp, double hpm);
std::string HPHPMStr(double hpm);

// --- The best level of this run and all earlier ones ---

int AllBestLV();
// Never lowers it.
void setAllBestLV(int level);

// --- Equipment slots ---

inline constexpr int kEmptySlot = -1;
inline constexpr int kLockedSlot = -2;

void SetEquipItem(int slotID, int itemID);
// Replaces every slot. `isRefresh` also recomputes the stats and refreshes the map screen.
void SetEquipItem(std::vector<int> itemIDs, bool isRefresh);
// Null for an empty, locked or missing slot.
const ItemOne* GetEquipItem(int slotID);
// Takes off, last slot first, the units of an item that are no longer owned; never from `keptSlot`.
void ItemEquipAutoRemove(int eqItemID, int keptSlot = -1);
bool IsUnlockSlot(int slotID);
void UnlockSlot(int slotID);

// --- Skill slots ---

// Also enters a new skill in the collection. `onRefresh` recomputes the stats.
void SetSkill(int slotID, int itemID, bool onRefresh);
void SetSkil_AndPlayerRefresh(int slotID, int itemID);
// How many slots hold a skill.
int GetEquipSkillTimes();
std::vector<int>& GetCurrentSkillList();
// The skills with which the previous run ended.
std::vector<int>& GetParentSkillList();
// Makes the equipped skills those of the previous run.
void SetParentSkill();
// Replaces a skill by another in its slot, and recomputes the stats.
void ChangeSearchSkill(const ItemOne& parent, const ItemOne& next);
// Takes several skills off (nulls are skipped), puts `next` in the first empty slot, and recomputes.
void ChangeSearchSkill(std::span<const ItemOne* const> parents, const ItemOne& next);
// Empties every slot, and recomputes the stats.
void ResetSkill();

namespace Tool {
// The usable skill slots, not counting those of broken rings.
int GetUseOKSkillSlotNoBring();
// Opens as many slots as are usable and locks the rest, dropping their skills.
void InitSettingSkillList();
} // namespace Tool

// --- Skill rings: each opens a skill slot, a broken one until the run ends ---

// The kinds of the one extra ring.
inline constexpr int kNoExtraRing = 0;
inline constexpr int kExtraRingForThisRun = 1;
inline constexpr int kExtraRingForGood = 2;

void AddSkillRing();
int GetSkillRingTimes();
void AddSkillRingBrokenVer();
int GetSkillRingBrokenTimes();
void SetSkillRingEx(int kind);
int GetSkillRingExBuyType();
// Removes the rings that last one run. It leaves the slots as they are.
void ResetSkillRingBrokenAndEx();

// --- Skill-slot levels, bought from the blacksmith ---

int GetSkillSlotLV(int slotID);
void PlusSkillSlotLV(int slotID);
// The slots that have a level, in the order in which they got their first.
std::vector<int> GetSkillSlotLVList();

// --- Experience and counts ---

enum class ItemEXPType {
    None,
    Kage1, // the shadow swords
    Kage2,
    Gold,       // the gold crystal
    KyoukaSeki, // upgrade stones
    // The levels of the upgrades bought with stones.
    Kyouka_SordATK,
    Kyouka_Potion,
    Kyouka_SkillKakera,
    Kyouka_KagenoKen,
    Kyouka_FirstCoin,
    Kyouka_AddStageLV,
    Kyouka_DropKakuritu4,
    Kyouka_DropKakuritu5,
    Kyouka_DropKakuritu6,
    Kyouka_DropKakuritu7,
    Kyouka_DropKakuritu8,
    Kyouka_SkillMeteoATKs,
    Kyouka_SkillNageNaihuZenhouiTimes,
    Kyouka_SkillHikarinoYaATKs,
    Kyouka_SkillSeireiNoSyoTimes,
    Kyouka_SkillFireLaserATKs,
    Kyouka_SkillMahouHatudouSoutiATKs,
    Kyouka_SkillSordReinTimes,
    Kyouka_SkillSordReinKaiTimes,
    Kyouka_SkillAkumaNoSyoATKs,
    Kyouka_SkillYaminoRuneSizes,
    FirstBook,
    // Treasure-box points by box level.
    TakarabakoPoint4,
    TakarabakoPoint5,
    TakarabakoPoint6,
    TakarabakoPoint7,
    TakarabakoPoint8,
    TakarabakoPoint9,
    TakarabakoPoint10,
    ResetTicket,
};

// Where the record's lists hold the kind.
int GetItemEXPTypeNum(ItemEXPType type);
double GetItemEXP(ItemEXPType type);
void SetItemEXP(ItemEXPType type, double experience);
// The gold crystal's experience.
double GetGoldSilverCrystal();
void SetGoldSilverCrystal(double experience);
// The count of a kind. It may go below 0.
int GetOtherItem(ItemEXPType type);
void SetOtherItem(ItemEXPType type, int count);
void PlusOtherItem(ItemEXPType type, int plusNum);
void UseOtherItem(ItemEXPType type, int useNum);
// Adds upgrade stones; a negative number adds none.
void AddKyoukaseki(int stones);
// The stones ever received, level bonuses included.
int GetSumKyoukaseki();
// The stones not yet spent.
double GetLeftKyoukaSeki();

// --- Flags of route-map nodes, kept until the run ends ---

// Whether the town's recovery has been used.
bool IsKaihukuZumi(int MapInfoUID);
void SetKaihukuZumi(int MapInfoUID);
// Whether the node's fog has been cleared, and at how many nodes it has.
bool IsKiriKaizyo(int MapInfoUID);
void SetKiriKaizyo(int MapInfoUID);
int GetKiriKaizyoCount();
// The node's items taken: a decimal digit for each of its five, the first in the units.
int GetMapItemNum(int MapInfoUID);
void SetMapItemNum(int MapInfoUID, int digits);
bool IsGetMapItemNum(int MapInfoUID, int mapItemNum);
// The drop chosen as the node's guaranteed box, or -1.
int GetItemKakuteiTkarabako(int MapInfoUID);
void SetItemKakuteiTkarabako(int MapInfoUID, int mapItemNum);
void ClearMapTokuyu();

// --- Numbers with no key of their own ---

namespace OtherDictID {
inline constexpr int Slime1MyMaxRecord = 9;
inline constexpr int Slime1MyRank = 10;
inline constexpr int Slime1MaxRank = 11; // how many players are ranked
inline constexpr int Slime1LastFreePlayUnixTime = 14;
inline constexpr int Slime1MoviePlay = 16; // 1 while a play earned by a video is unused
} // namespace OtherDictID

bool IsOtherDict(int ID);
// 0 for an id with no value.
double GetOtherDict(int ID);
void SetOtherDict(int ID, double value);

} // namespace DataVI38W
