// Upgrade stones, carried-over skills and accessories, by touch: each change reaches the stats and the file.
#include "data/items/item_catalog.h"
#include "data/skills/carry_over.h"
#include "data/skills/weapon_slots.h"
#include "hero/accessories/accessory_screen.h"
#include "hero/upgrades/upgrade_rules.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "support/saved_check.h"

namespace {

class LastingChanges : public GameTest {
protected:
    void press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            game.click(button);
            game.wait(2);
        }
    }
    static double crystals() { return DataVIro38::inst->crystal(); }

    drive::Session& game = startOnMap("level-250");
    const GameDataMana& stats = *GameDataMana::inst;
};

TEST_F(LastingChanges, StonesBuyALevelAndEitherResetGivesThemBack) {
    game.until("Status");
    press({"Status", "Bonus", "Stones", "Reset", "Button2"});
    EXPECT_EQ(crystals(), 260) << "there was nothing to reset";

    const double stones = DataVI38W::GetLeftKyoukaSeki();
    for (const std::string_view payment : {"Button1", "Button2"}) {
        press({"Upgrade0", "ButtonC"});
        EXPECT_EQ(DataVI38W::GetLeftKyoukaSeki(), stones - 100);
        EXPECT_NEAR(stats.itemSordAddATKs, 0.2, 1e-6);
        expectSaved();

        press({"Reset", payment});
        EXPECT_EQ(DataVI38W::GetLeftKyoukaSeki(), stones);
        EXPECT_EQ(stats.itemSordAddATKs, 0);
        expectSaved();
    }
    EXPECT_EQ(KyoukasekiMana::GetLeftResetTicket(), 2);
    EXPECT_EQ(crystals(), 160);

    DataVI38W::SetOtherItem(DataVI38W::ItemEXPType::ResetTicket, -KyoukasekiMana::SystemResetOKTimes);
    press({"Upgrade0", "ButtonC", "Reset", "Button1"});
    EXPECT_EQ(DataVI38W::GetLeftKyoukaSeki(), stones - 100) << "no ticket was left";
    game.back();

    // A level that needs a best level of 300, and the last level.
    DataVI38W::SetOtherItem(DataVI38W::ItemEXPType::Kyouka_AddStageLV, 5);
    DataVI38W::SetOtherItem(DataVI38W::ItemEXPType::Kyouka_Potion, 30);
    press({"Upgrade5", "Upgrade1"});
    EXPECT_FALSE(PopWindowMana::IsCommonPopWindowOpen());

    ASSERT_LT(DataVI38W::GetLeftKyoukaSeki(), 0);
    press({"Upgrade4", "ButtonC"});
    EXPECT_EQ(stats.kyoukaseki_firstAddCoins, 0) << "the stones did not suffice";
}

TEST_F(LastingChanges, AnotherCarriedSkillCostsItsRarityAndNothingChangesWithoutTheCrystals) {
    const int rare = ItemDataMana::GetRandSkill(7)->ItemID;
    const int common = ItemDataMana::GetRandSkill(5)->ItemID;
    DataVI38W::ResetSkill();
    DataVI38W::GetParentSkillList() = {common, rare};
    GameDataMana::inst->skillHikitugiKakera = 100;
    GameStartSkillBunusMana::BunusHanteiAndOpen();
    game.until("CarryOver");

    DataVI38W::UseCrystal(crystals() - 3);
    press({"Change", "Confirm", "Skill1", "Skill0", "Confirm"});
    EXPECT_EQ(DataVI38W::GetCurrentSkillList()[0], rare);
    EXPECT_EQ(crystals(), 3);

    DataVI38W::AddCrystal(1);
    press({"Confirm"});
    EXPECT_EQ(DataVI38W::GetCurrentSkillList()[0], common);
    EXPECT_EQ(stats.skillList.size(), 1U);
    EXPECT_EQ(crystals(), 0);
    expectSaved();
}

TEST_F(LastingChanges, ASpareWeaponBecomesAnAccessoryButNeitherAWornOneNorTheBestCopy) {
    constexpr int kSpare = 105300;
    constexpr int kBest = 105302;
    ItemDataMana_HaveItem& owned = ItemDataMana::inst->haveItem;
    for (const int id : {kSpare, kSpare + 1, kBest})
        owned.Puls1HaveItemData(id, 1 - owned.GetCurrentHaveItemTimes(id), false);
    DataVI38W::SetEquipItem(0, kBest);
    DataVI38W::SetEquipItem(1, kSpare + 1);
    const ItemOne& best = *ItemDataMana::GetItem(kBest);

    BukiKyoukaLayer::ButtonON(best);
    game.until("WeaponSlots");
    press({"Make", "Choice2", "Choice1", "Choice0", "SkillAccessory"});
    game.back();
    game.wait(2);
    const ItemAkuseOne* shown =
        ItemAkuseDataMana::nextRoll(ItemAkuseDataMana::AkuseType::SKILL, *ItemDataMana::GetItem(kSpare));
    DataVI38W::SetEquipItem(1, DataVI38W::kEmptySlot);
    press({"Slot3"});

    EXPECT_EQ(owned.GetCurrentHaveItemTimes(kBest), 1);
    EXPECT_EQ(owned.GetCurrentHaveItemTimes(kSpare), 0);
    const ItemAkuseOne* made = ItemAkuseDataMana::GetItemAkuse(best).at(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, shown);
    EXPECT_NE(ItemAkuseDataMana::GetItemAkuseTimes(ItemAkuseDataMana::AkuseType::SKILL, best), 0);
    EXPECT_NEAR(GameDataMana::inst->Akuse_KyoukaATKs[made->targetSkill], 0.13f, 1e-6f);
    expectSaved();
}

} // namespace
