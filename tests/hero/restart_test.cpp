// What is changed on the hero's screens in one process is found by the next.
#include "data/items/item_catalog.h"
#include "data/skills/weapon_slots.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "support/driver_process.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

#include <sstream>

namespace {

class HeroRestart : public GameTest {
protected:
    // Plays a preset in another process, which clicks these buttons and quits; then starts on what it left.
    void restartAfter(const std::string& preset, const std::string& buttons) {
        // Each name becomes a click and a pause: "Status Cell1" adds "click Status", "wait 3",
        // "click Cell1", "wait 3". Names are split at whitespace, so a button's name must not
        // contain any.
        std::string commands = "until map\nwait 2\n";
        std::istringstream names(buttons);
        for (std::string name; names >> name;)
            commands += "click " + name + "\nwait 3\n";
        runDriver("--set debug.skipTitle=true --preset " + preset + " --data-dir '" + folder.path() + "'",
                  commands);
        // No preset is named this time, so what the tests read afterwards comes from the folder.
        start({.dataFolder = folder.path(), .overrides = {"debug.skipTitle=true"}}, "map");
    }

    TempFolder folder;
};

TEST_F(HeroRestart, KeepsWhatWasEquipped) {
    restartAfter("first-loss", "Status Cell1 Confirm Cell2 Confirm");
    EXPECT_EQ(DataVI38W::GetEquipItem(1), ItemDataMana::GetItem(ItemIDC::冒険者の剣));
    EXPECT_GT(GameDataMana::inst->ken_ookisa, 100);
}

TEST_F(HeroRestart, KeepsAnUpgradeAndAnAbsorption) {
    constexpr double kPresetExperience = 30000;
    restartAfter("level-60",
                 "Status Bonus Stones Upgrade0 ButtonC Close Bonus CoinBonus Upgrade Cell0 Absorb ButtonC");
    EXPECT_GT(GameDataMana::inst->itemSordAddATKs, 0);
    // The total has to exceed what the preset began with, or the absorption was not kept.
    EXPECT_GT(DataVI38W::GetGoldSilverCrystal(), kPresetExperience);
}

TEST_F(HeroRestart, KeepsAnAccessoryAndLosesNoWeaponToOneThatAwaitedItsSlot) {
    // The second round of Make ends without a slot, so its weapon is still waiting when the
    // process quits.
    restartAfter("armoury", "Shop Town0 BlacksmithDoor Accessories Weapon1 Make Choice0 SkillAccessory Slot1 "
                            "Make Choice0 SkillAccessory");
    const ItemDataMana& catalog = *ItemDataMana::inst;
    std::size_t accessories = 0;
    for (const ItemOne* item : catalog.GetAllItemList()) {
        // Copies of a weapon can share one best copy; counting just the item that is its own best
        // adds a shared set of accessories once.
        if (item->AkuseSlot > 0 && item == &ItemAkuseDataMana::GetHaveBestItem(*item))
            accessories +=
                ItemAkuseDataMana::GetItemAkuseNoEmpty(*item, ItemAkuseDataMana::AkuseType::SKILL).size();
    }
    int unitsUsed = 0;
    // A sum of two would mean that the unfinished round had used up its weapon as well.
    for (const auto& [id, used] : catalog.haveItem.GetUseItemSumTimesDict())
        unitsUsed += used;
    EXPECT_EQ(accessories, 1U);
    EXPECT_EQ(unitsUsed, 1);
}

} // namespace
