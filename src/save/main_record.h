// The main save record: all of the player's progress but options and collections.
// Game code changes it in memory, mostly through DataVI38W, and asks DataVIroSaveMana to save it.
#pragma once

#include "save/save_record.h"

#include <limits>

class DataVIro38 : public SaveRecord {
public:
    static constexpr std::string_view kPath = "qv/DataVIro38";
    // What the wallet holds until a fresh game has filled it in.
    static constexpr double kNotYetSet = std::numeric_limits<double>::lowest();

    // Null until start-up has loaded it.
    static inline DataVIro38* inst = nullptr;
    // Set once a cloud copy has replaced the file: nothing is written from then on.
    static inline bool isStopSave = false;

    // For DataVIroSaveMana only. Both throw when the file cannot be used.
    engine::Task<void> Load();
    void Save();

    // The document as of the last save, unencrypted, for the cloud copy.
    std::string GetRawDataSave() const;

    // The wallet. The document holds it with an offset.
    double coin() const;
    void setCoin(double amount);
    double crystal() const;
    void setCrystal(double amount);

    // Unix seconds.
    SaveTypeW<double> dataVIro38CreateTime{"dataVIro38CreateTime", 0};
    SaveTypeW<double> dataVIro38CreateLastServerTime{"dataVIro38CreateLastServerTime", 0};
    SaveTypeW<double> dataVIro38UpdateTime{"dataVIro38UpdateTime", 0};
    // The player's ids: see PlayerIDMana.
    SaveTypeWList<std::string> uuid{"uuid", ChangeTracking::Compared};
    // The app versions that have run this save, in order.
    SaveTypeWList<int> VerList{"VerList", ChangeTracking::Compared};

    // --- What outlives a run ---

    // Game overs so far.
    SaveTypeW<int> gameOverTiems{"gameOverTiems", 0};
    // The best level of earlier runs.
    SaveTypeW<int> BeforeParentBestLV{"BeforeParentBestLV", 0};
    // Seconds played in all.
    SaveTypeW<double> gameAllStartSumTime{"gameAllStartSumTime", 0};
    SaveTypeW<double> tcrystal{"tcc", kNotYetSet};
    // Battle seconds counted towards a guaranteed crystal.
    SaveTypeW<float> crystalGetTimer{"crystalGetTimer", 16000};
    // Item id to its counts.
    SaveTypeWDictInArray<int, int> haveItemDict{"haveItemDict"};
    // The equipment slots: an item id, or DataVI38W::kEmptySlot or kLockedSlot.
    SaveTypeWList<int> soubiItemIDA{"soubiItemIDA", ChangeTracking::Compared};
    // The skills with which the previous run ended.
    SaveTypeWList<int> soubiSkillIDA_ParentGame{"soubiSkillIDA_ParentGame", ChangeTracking::Compared};
    // The levels of the skill slots.
    SaveTypeWDict<int, int> bonusLVDict{"bonusLVDict"};
    // Rings owned, broken rings of this run, and the kind of the extra ring.
    SaveTypeWList<int> skillRingA{"skillRingA"};
    // The skill slots of weapons.
    SaveTypeWDictInArray<int, std::string> itemAkuseDict{"itemAkuseDict"};
    // The gold crystal's experience as older saves held it.
    SaveTypeW<double> crystalExpGold{"crystalExpGold", 0};
    SaveTypeW<double> crystalExpSilver{"crystalExpSilver", 0};
    // Experience and counts by DataVI38W::ItemEXPType.
    SaveTypeWList<double> otherEXP{"otherEXP"};
    SaveTypeWList<int> otherItemTimes{"otherItemTimes"};
    // The items, not skills, obtained in earlier runs.
    SaveTypeWHashSet<int> parentGameAllHaveItem{"parentGameAllHaveItem", ChangeTracking::Compared};
    // Numbers by DataVI38W::OtherDictID.
    SaveTypeWDict<int, double> otherDict{"otherDict"};
    // Coins and crystals earned and used, by DataVI38W::Kiroku.
    SaveTypeWList<double> kiroku{"kiroku"};

    // --- The current run ---

    // The app version at which it started; -1 throughout a save's first run.
    SaveTypeW<int> game1StartVer{"game1StartVer", -1};
    // Seconds played.
    SaveTypeW<double> game1StartSumTime{"game1StartSumTime", 0};
    // The hero's hit points as a share of the maximum.
    SaveTypeW<double> hp_s{"hp_s", 1};
    SaveTypeW<double> tcoin{"tcoin", kNotYetSet};
    // The skill slots: a skill id, or DataVI38W::kEmptySlot or kLockedSlot.
    SaveTypeWList<int> soubiSkillIDA{"soubiSkillIDA", ChangeTracking::Compared};
    // The route map.
    SaveTypeWDict<int, int> mapInfo{"mapInfo"};
    // Special bonus id to the node that took it, or -1.
    SaveTypeWDict<int, int> specialBunusDict{"specialBunusDict"};
    // Flags of route-map nodes.
    SaveTypeWDict<int, int> mapTokuyuDict{"mapTokuyuDict"};
    // Levels added to the first stage, and at certain rows of the route map.
    SaveTypeW<int> firstAddLV{"firstAddLV", 0};
    SaveTypeW<int> stageAddLVUP{"stageAddLVUP", 0};
    // Town-and-product id to the text recorded when it was bought.
    SaveTypeWDict<int, std::string> shopSoldOutDict{"shopSoldOutDict"};
    // Skills won in a cleared battle that wait for a slot or a sale, in the order won.
    SaveTypeWList<int> skillsOnOffer{"skillsOnOffer"};

private:
    Values timeStamps();
    Values identity();
    Values lastingProgress();
    Values currentRun();
};
