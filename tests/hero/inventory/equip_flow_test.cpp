/*
 * Equips items through the status screen's slots and checks each change in the live stats, in the
 * texts on screen and in the saved soubiItemIDA list. A test presses Status first; equip or
 * chooseFor then works on a numbered slot, and savedSlots reads the outcome back from the save.
 */
#include "save/battle_stats.h"
#include "support/hero_screen_test.h"

namespace {

using namespace ItemIDC;
constexpr int kEmpty = DataVI38W::kEmptySlot;

class Equipping : public HeroScreenTest {
protected:
    static std::vector<int> savedSlots() {
        auto slots = onDisk<std::vector<int>>("soubiItemIDA");
        // Cuts or pads the list to four entries, so it compares with four-element expectations
        // however many slots the save holds.
        slots.resize(4);
        return slots;
    }
};

TEST_F(Equipping, ChangesTheStatsAndIsSavedAndReplacingUndoesIt) {
    press("Status", "StatusWindow");
    const double attack = GameDataMana::inst->atk;
    equip(1, kSwordEntry);
    game.wait(1);
    EXPECT_GT(GameDataMana::inst->atk, attack);
    EXPECT_TRUE(shows("Adventurer’s Sword"));
    EXPECT_EQ(savedSlots(), (std::vector{冒険者の靴, 冒険者の剣, kEmpty, kEmpty}));

    equip(1, kCloakEntry);
    game.wait(1);
    EXPECT_EQ(GameDataMana::inst->ken_ookisa, 100);
    EXPECT_TRUE(shows("110/110"));
    EXPECT_EQ(savedSlots(), (std::vector{冒険者の靴, 見習い勇者のマント, kEmpty, kEmpty}));
}

TEST_F(Equipping, ASecondSwordIsRefusedButMayReplaceTheFirst) {
    give(鉄の剣);
    press("Status", "StatusWindow");
    equip(1, kSwordEntry);
    chooseFor(2);
    press(cell(kFirstGivenEntry), "ItemDetail");
    press("Confirm", "ItemDetail");
    EXPECT_TRUE(shows("Sword: only one can be worn."));
    EXPECT_EQ(DataVI38W::GetEquipItem(2), nullptr);

    // The refusal leaves ItemDetail open, so it takes two steps back before another slot can be
    // chosen.
    game.back();
    game.back();
    equip(1, kFirstGivenEntry);
    EXPECT_EQ(savedSlots(), (std::vector{冒険者の靴, 鉄の剣, kEmpty, kEmpty}));
}

TEST_F(Equipping, AWornUnitMovesToEitherSideOnlyWhenThereIsNoSpare) {
    give(力の石, 2);
    press("Status", "StatusWindow");
    equip(1, kFirstGivenEntry);
    equip(0, kFirstGivenEntry);
    EXPECT_EQ(savedSlots(), (std::vector{力の石, 力の石, kEmpty, kEmpty}));
    // Both units are worn by now, so slot 2 takes the one from slot 1, and the next call takes it
    // back from slot 2. Slot 0 keeps its unit both times.
    equip(2, kFirstGivenEntry);
    EXPECT_EQ(savedSlots(), (std::vector{力の石, kEmpty, 力の石, kEmpty}));
    equip(1, kFirstGivenEntry);
    EXPECT_EQ(savedSlots(), (std::vector{力の石, 力の石, kEmpty, kEmpty}));
}

} // namespace
