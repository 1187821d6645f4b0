// The second save record: options, collections, one-time flags and copies of the backend's settings.
// Game code changes it in memory, partly through DataVI59W, and asks DataVIroSaveMana to save it.
#pragma once

#include "save/save_record.h"

class DataVIro59 : public SaveRecord {
public:
    static constexpr std::string_view kPath = "qv/DataVIro59";
    // Read from the file too, for the language of a start that stops before the load.
    static constexpr const char* kOptionKey = "option";

    // Null until start-up has loaded it.
    static inline DataVIro59* inst = nullptr;
    // Set together with the main record's: nothing is written from then on.
    static inline bool isStopSave = false;

    // For DataVIroSaveMana only. Both throw when the file cannot be used.
    engine::Task<void> Load();
    void Save();

    // Unix seconds; written but never read back.
    SaveTypeW<double> dataVIro59UpdateTime{"dataVIro59UpdateTime", 0};
    // See DataVI59W.
    SaveTypeWList<int> option{kOptionKey};
    // The colour chosen for each part of the hero: head, cloak.
    SaveTypeWList<int> myColor{"myColor"};
    // Every skill ever put into a slot.
    SaveTypeWHashSet<int> oneHaveSkill{"oneHaveSkill"};
    // The equipment and skill slots of the run that reached the best level.
    SaveTypeWList<int> soubiItemIDA_BestGame{"soubiItemIDA_BestGame"};
    SaveTypeWList<int> soubiSkillIDA_BestGame{"soubiSkillIDA_BestGame"};
    // The towns opened in this run, newest first.
    SaveTypeWList<int> shopHistoryList{"shopHistoryList"};
    // The collection-book id of every stage ever cleared.
    SaveTypeWHashSet<int> mapZukanList{"mapZukanList"};
    // Kept as loaded.
    SaveTypeW<int> gameStartSkillBunusTimes{"gameStartSkillBunusTimes", 0};
    SaveTypeW<int> gameStartSkillBunusNoOnTimes{"gameStartSkillBunusNoOnTimes", 0};
    // The settings texts last received from the backend.
    SaveTypeW<std::string> NetSettingsVerUP{"NetSettingsVerUP", ""};
    SaveTypeW<std::string> NetSettingsAD{"NetSettingsAD", ""};
    SaveTypeW<std::string> NetSettingsRanking{"NetSettingsRanking", ""};
    // 0 until drawn, then 1 or 2 for good.
    SaveTypeW<int> ABTest{"ABTest", 0};
    // 1 once shown: the warning before a hard stage, the review prompt.
    SaveTypeWList<int> tutorial{"tutorial"};
    // Counters that the run reset clears.
    SaveTypeWDict<int, int> otherGameOverResetDict{"otherGameOverResetDict"};

private:
    Values values();
};
