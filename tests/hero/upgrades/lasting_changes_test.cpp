// Upgrade stones, carried-over skills and accessories, by touch: each change reaches the stats and the file.
#include "data/items/item_catalog.h"
#include "data/skills/carry_over.h"
#include "data/skills/weapon_slots.h"
#include "hero/accessories/accessory_screen.h"
#include "hero/hero_screen.h"
#include "hero/status/status_window.h"
#include "hero/upgrades/upgrade_rules.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "save/battle_stats.h"
#include "save/player_state.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "support/saved_check.h"

#include <cmath>
#include <string>

namespace {

// Starts on the map from a preset with plenty to spend. The tests press buttons by name, then
// compare the live stats, the currencies and the save.
class LastingChanges : public GameTest {
protected:
    void press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            game.click(button);
            // Gives each window time to settle before the next button is pressed. A test that
            // needs to look in mid-animation clicks through game instead.
            game.wait(2);
        }
    }
    static double crystals() { return DataVIro38::inst->crystal(); }
    // Written over, so that a redraw shows.
    static GlyphTextCvsW& staleHeader() {
        GlyphTextCvsW& coins = *MapSelectSceneMana::inst->mapSelectUIMana->coinText;
        coins.setText("stale");
        return coins;
    }
    static double attackShown() {
        // Reads the label on the status, which lags behind stats.atk while a change is being
        // counted up.
        return std::stod(HeroEditMana::GetHeroEditMana->statMana->statTexts[LayerUI_Status::kAttack]->text());
    }

    // Must stay above stats: members are initialised in the order they are declared, and the game
    // has to be running before GameDataMana::inst is dereferenced.
    drive::Session& game = startOnMap("level-250");
    const GameDataMana& stats = *GameDataMana::inst;
};

TEST_F(LastingChanges, StonesBuyALevelAndEitherResetGivesThemBack) {
    game.until("Status");
    press({"Status", "Bonus", "Stones", "Reset", "Button2"});
    EXPECT_EQ(crystals(), 260) << "there was nothing to reset";

    const double stones = DataVI38W::GetLeftKyoukaSeki();
    // Button1 pays for the reset with a ticket and Button2 with crystals. Either way the 100
    // stones come back, and the one crystal payment takes 260 down to 160.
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

    // With no ticket left, Button1 must not reset, so the level just bought stays and the stones
    // remain 100 short.
    DataVI38W::SetOtherItem(DataVI38W::ItemEXPType::ResetTicket, -KyoukasekiMana::SystemResetOKTimes);
    press({"Upgrade0", "ButtonC", "Reset", "Button1"});
    EXPECT_EQ(DataVI38W::GetLeftKyoukaSeki(), stones - 100) << "no ticket was left";
    game.back();

    // A level that needs a best level of 300, and the last level.
    DataVI38W::SetOtherItem(DataVI38W::ItemEXPType::Kyouka_AddStageLV, 5);
    DataVI38W::SetOtherItem(DataVI38W::ItemEXPType::Kyouka_Potion, 30);
    // Neither of these levels can be bought, so pressing them must not even bring up the
    // confirming window.
    press({"Upgrade5", "Upgrade1"});
    EXPECT_FALSE(PopWindowMana::IsCommonPopWindowOpen());

    // The levels written in above count as stones spent and push the balance below zero. Were it
    // not negative, the refusal checked next would prove nothing.
    ASSERT_LT(DataVI38W::GetLeftKyoukaSeki(), 0);
    press({"Upgrade4", "ButtonC"});
    EXPECT_EQ(stats.kyoukaseki_firstAddCoins, 0) << "the stones did not suffice";
}

// The status behind the screen counts a change up from the moment it is made, which a status left alone would
// not.
TEST_F(LastingChanges, ABoughtLevelAndAResetShowOnTheHeaderAndCountUpOnTheStatus) {
    game.until("Status");
    press({"Status", "Bonus", "Stones"});
    // Each entry holds two buttons, split at the space: "Upgrade0 ButtonC" gives "Upgrade0", which
    // asks, and "ButtonC", which confirms. The attack is read between the two.
    for (const std::string_view steps : {"Upgrade0 ButtonC", "Reset Button2"}) {
        const auto space = steps.find(' ');
        press({steps.substr(0, space)});
        const double from = attackShown();
        GlyphTextCvsW& header = staleHeader();
        // A plain click, because press would wait two seconds and the count would be over. After
        // 0.45 seconds the figure must have left its old value without having reached the new one.
        game.click(steps.substr(space + 1));
        game.wait(0.45);
        EXPECT_NE(header.text(), "stale") << steps;
        const double counted = attackShown();
        EXPECT_GT(std::abs(counted - from), 1) << steps;
        EXPECT_GT(std::abs(stats.atk - counted), 1) << steps;
    }
}

TEST_F(LastingChanges, AnotherCarriedSkillCostsItsRarityAndNothingChangesWithoutTheCrystals) {
    const int rare = ItemDataMana::GetRandSkill(7)->ItemID;
    const int common = ItemDataMana::GetRandSkill(5)->ItemID;
    DataVI38W::ResetSkill();
    DataVI38W::GetParentSkillList() = {common, rare};
    GameDataMana::inst->skillHikitugiKakera = 100;
    GameStartSkillBunusMana::BunusHanteiAndOpen();
    game.until("CarryOver");

    // Leaves three crystals, one short of the price of the common skill. Confirm must then neither
    // swap nor spend.
    DataVI38W::UseCrystal(crystals() - 3);
    press({"Change", "Confirm", "Skill1", "Skill0", "Confirm"});
    EXPECT_EQ(DataVI38W::GetCurrentSkillList()[0], rare);
    EXPECT_EQ(crystals(), 3);

    // With the fourth crystal, the same window accepts the same choice, so Confirm alone is
    // enough, and nothing is left over.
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
    // Adds the difference to one, so each copy is held exactly once whatever the preset gave;
    // holding three, for instance, would add -2.
    for (const int id : {kSpare, kSpare + 1, kBest})
        owned.Puls1HaveItemData(id, 1 - owned.GetCurrentHaveItemTimes(id), false);
    // The best copy and the middle one are both worn, which leaves kSpare as the one copy that may
    // be used up.
    DataVI38W::SetEquipItem(0, kBest);
    DataVI38W::SetEquipItem(1, kSpare + 1);
    const ItemOne& best = *ItemDataMana::GetItem(kBest);

    BukiKyoukaLayer::ButtonON(best);
    game.until("WeaponSlots");
    press({"Make", "Choice2", "Choice1", "Choice0", "SkillAccessory"});
    game.back();
    game.wait(2);
    // Notes the accessory on offer before it is made, since the one made has to be this very one.
    const ItemAkuseOne* shown =
        ItemAkuseDataMana::nextRoll(ItemAkuseDataMana::AkuseType::SKILL, *ItemDataMana::GetItem(kSpare));
    // Frees the middle copy after the choice was made. The unit used up must still be kSpare, as
    // the counts below confirm.
    DataVI38W::SetEquipItem(1, DataVI38W::kEmptySlot);
    const GlyphTextCvsW& header = staleHeader();
    press({"Slot3"});
    EXPECT_NE(header.text(), "stale");
    EXPECT_FALSE(HeroEditMana::GetHeroEditMana->node().activeSelf()) << "made in a town reached from the map";

    EXPECT_EQ(owned.GetCurrentHaveItemTimes(kBest), 1);
    EXPECT_EQ(owned.GetCurrentHaveItemTimes(kSpare), 0);
    // Index 3 matches Slot3. The null check after it has to end the test, because made is
    // dereferenced further down.
    const ItemAkuseOne* made = ItemAkuseDataMana::GetItemAkuse(best).at(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, shown);
    EXPECT_NE(ItemAkuseDataMana::GetItemAkuseTimes(ItemAkuseDataMana::AkuseType::SKILL, best), 0);
    EXPECT_NEAR(GameDataMana::inst->Akuse_KyoukaATKs[made->targetSkill], 0.13f, 1e-6f);
    expectSaved();
}

} // namespace
