#include "save/second_record.h"

#include "engine/task/task.h"
#include "shell/util/time.h"

engine::Task<> DataVIro59::Load() {
    return load(kPath, {values()});
}

void DataVIro59::Save() {
    if (isStopSave) return;
    dataVIro59UpdateTime.setValue(QVRTime::GetNowTime());
    save({&dataVIro59UpdateTime}, values());
}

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
