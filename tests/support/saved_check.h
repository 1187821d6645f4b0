// Checks that the game has saved what it changed.
#pragma once

#include "save/main_record.h"
#include "save/save_scheduler.h"
#include "save/save_store.h"

#include <gtest/gtest.h>

// Another save has nothing to add to the file.
inline void expectSaved() {
    const auto possessions = [] {
        QVRStashMana file(DataVIro38::kPath);
        for (const char* clock : {"dataVIro38UpdateTime", "gameAllStartSumTime", "game1StartSumTime"})
            file.Save(clock, 0.0);
        return file.GetRaw();
    };
    const std::string onDisk = possessions();
    DataVIroSaveMana::DataSave38(DataVIroSaveMana::DataSaveType::Fast);
    EXPECT_TRUE(onDisk == possessions()) << "the change was not saved";
}
