/*
 * Loads and saves the second record by handing its list of values to the base class. A save stamps
 * the time first, and does nothing once isStopSave is set.
 */
#include "save/second_record.h"

#include "engine/task/task.h"
#include "save/save_store.h"
#include "shell/util/time.h"

// The store repeats this path in its own list, and the build stops if the two differ.
static_assert(DataVIro59::kPath == QVRStashMana::kDocuments[1]);

engine::Task<> DataVIro59::Load() {
    return load(kPath, {values()});
}

void DataVIro59::Save() {
    if (isStopSave) return;
    dataVIro59UpdateTime.setValue(QVRTime::GetNowTime());
    // The time is passed apart from values(), because Load uses that list too and does not read
    // the time.
    save({&dataVIro59UpdateTime}, values());
}

// A value left out of this list would be neither loaded nor saved.
SaveRecord::Values DataVIro59::values() {
    return {&option,
            &myColor,
            &oneHaveSkill,
            &soubiItemIDA_BestGame,
            &soubiSkillIDA_BestGame,
            &shopHistoryList,
            &mapZukanList,
            &gameStartSkillBunusTimes,
            &gameStartSkillBunusNoOnTimes,
            &NetSettingsVerUP,
            &NetSettingsAD,
            &NetSettingsRanking,
            &ABTest,
            &tutorial,
            &otherGameOverResetDict};
}
