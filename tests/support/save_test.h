// The fixture for tests that need the player's state: a fresh install's save, loaded in a temporary folder,
// with the item and skill tables, the derived stats and the save scheduler running.
#pragma once

#include "data/items/item_catalog.h"
#include "data/skills/skill_catalog.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

class SaveTest : public WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Only the starting boots, with no effect. Override it to add rows, or to load the shipped table.
    virtual DO_Excel_Item itemTable() const;

    // Drops whatever has not been written and loads the files again, as a crash and a new start would.
    // Throws what the load throws.
    void restart();

    static DataVIro38& mainRecord() { return *DataVIro38::inst; }
    static DataVIro59& secondRecord() { return *DataVIro59::inst; }

    TempFolder dataFolder;
    ItemDataMana items;
    SkillDataMana skills;
    GameDataMana& stats = root.add<GameDataMana>();
};
