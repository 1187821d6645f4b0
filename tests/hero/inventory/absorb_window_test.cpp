/*
 * Plays the window in which spare items are turned into experience for the Gold Crystal or the
 * Shadow Swords. Items are given first, then marked in the list by entry and confirmed in a
 * message box. The checks cover the screen, the owned counts and the stored experience, since the
 * display counts up slowly while the stored value changes at once. A rarity 3 item is worth 40000
 * in the tests that absorb one.
 */
#include "data/rules/growth.h"
#include "hero/inventory/absorb_window.h"
#include "hero/inventory/item_list.h"
#include "map/screen/map_screen.h"
#include "map/screen/menus.h"
#include "save/battle_stats.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "support/hero_screen_test.h"

namespace {

using DataVI38W::GetGoldSilverCrystal;

class Absorbing : public HeroScreenTest {
protected:
    // Takes the first item of that rarity in the item table, so tests need no particular name. It
    // gives -1 if there is none.
    static int itemOfRarity(int rarity) {
        for (const ItemOne* item : ItemDataMana::inst->GetAllItemList())
            if (item->BLV == rarity) return item->ItemID;
        return -1;
    }

    // Opens the crystal's window directly instead of through the hub, because the hub leads to the
    // Shadow Swords until the crystal is won.
    void openCrystal() {
        press("Status", "StatusWindow");
        HeroEditMana::GetHeroEditMana->layerUI_ItemKyusyu->Open();
        game.until("GoldCrystal");
    }
    // Entry is a position in the list, not an item ID. Into names the window expected afterwards,
    // which depends on where the absorbing was started.
    void absorb(int entry, std::string_view into = "GoldCrystal") {
        press("Upgrade", "ItemList");
        game.click(cell(entry));
        press("Absorb", "MessageBox");
        game.click("ButtonC"); // only completes the text
        press("ButtonC", into);
    }
};

TEST_F(Absorbing, OnlySpareUnitsUpToRaritySixAreMarkedAndSummed) {
    give(itemOfRarity(3), 2, true);
    give(itemOfRarity(3));
    give(itemOfRarity(7));
    openCrystal();
    press("Upgrade", "ItemList");

    game.click(cell(kShoesEntry));
    EXPECT_TRUE(shows("Equipped items can’t be chosen."));
    game.click(cell(kFirstGivenEntry + 3));
    EXPECT_TRUE(shows("Rarity 7 and above"));
    // The refused entries were not marked, so confirming now finds nothing chosen and stays in the
    // list.
    press("Absorb", "ItemList");
    EXPECT_TRUE(shows("Choose some items first."));

    for (const int entry :
         {kSwordEntry, kFirstGivenEntry, kFirstGivenEntry + 1, kFirstGivenEntry + 2, kSwordEntry})
        game.click(cell(entry));
    EXPECT_TRUE(shows("Total EXP 4060"));
    press("Absorb", "MessageBox");
    game.wait(5);
    EXPECT_TRUE(shows("Items bought in a shop give less EXP."));

    game.back();
    game.back();
    game.until("StatusWindow", 1);
    // Marking alone uses nothing up. After backing out, all three units are still owned and the
    // crystal has gained nothing.
    EXPECT_EQ(owned(itemOfRarity(3)), 3);
    EXPECT_EQ(GetGoldSilverCrystal(), 0);
}

TEST_F(Absorbing, ATickedNewItemKeepsItsMark) {
    give(itemOfRarity(3));
    ItemDataMana::inst->haveItem.NewItemCheck(itemOfRarity(3));
    openCrystal();
    press("Upgrade", "ItemList");
    game.click(cell(kFirstGivenEntry));

    // The slot is looked up through the list by its entry, to read its mark directly.
    const UIScroll& list = *HeroEditMediator::Get_LayerUI_HaveItemList().uiSclorll;
    const auto& entry = *list.GetButtonFromCurrentGameID(kFirstGivenEntry)->node().get<ItemListSlotOne>();
    EXPECT_TRUE(entry.markIco->activeSelf());
    EXPECT_TRUE(entry.soubiMarkText->enabled());
    // Ticking shows in the same slot and must not replace the "!" that a new item carries.
    EXPECT_EQ(entry.soubiMarkText->text(), "!");
}

TEST_F(Absorbing, IsSavedAtOnceAndASecondOneDuringTheCountUpLosesNothing) {
    DataVI38W::setAllBestLV(250);
    give(itemOfRarity(3), 2);
    openCrystal();
    EXPECT_TRUE(shows("+0.00%"));

    GlyphTextCvsW& header = *MapSelectSceneMana::inst->mapSelectUIMana->coinText;
    // A text the game would not write itself, so any refresh of the header shows as a difference.
    header.setText("stale");
    absorb(kFirstGivenEntry);
    EXPECT_NE(header.text(), "stale") << "the map's header shows the stats";
    EXPECT_EQ(owned(itemOfRarity(3)), 1);
    // The value must be on disk exactly once, right after the first absorbing and before the
    // display has caught up.
    EXPECT_EQ(std::ranges::count(onDisk<std::vector<double>>("otherEXP"), 40000), 1);
    EXPECT_EQ(GameDataMana::inst->crystal_AddCoin_s, GameConst_Crystal::GetParame_Gold(40000));
    const auto title = [](double exp) {
        return "Gold Crystal LV" + engine::toText(GameConst_Crystal::GetLV(exp));
    };
    // The title still shows an older level here, which proves that the count-up is running when
    // the second absorbing begins.
    EXPECT_FALSE(shows(title(40000)));

    absorb(kFirstGivenEntry);
    game.wait(2.5);
    // The second gain is added to the stored 40000 and not to the figure on display, giving 80000.
    EXPECT_EQ(GetGoldSilverCrystal(), 80000);
    EXPECT_TRUE(shows(title(80000)));
}

TEST_F(Absorbing, TheHubLeadsToTheShadowSwordBeforeTheCrystalIsWon) {
    give(itemOfRarity(3));
    press("Status", "StatusWindow");
    press("Bonus", "BonusHub");
    press("CoinBonus", "MessageBox");
    game.wait(5);
    EXPECT_TRUE(shows("16"));
    game.back();

    // The experience goes to the first Shadow Sword alone. The crystal has to remain at 0.
    press("AutoAttack", "ShadowSwords");
    absorb(kFirstGivenEntry, "ShadowSwords");
    EXPECT_EQ(owned(itemOfRarity(3)), 0);
    EXPECT_EQ(DataVI38W::GetItemEXP(DataVI38W::ItemEXPType::Kage1), 40000);
    EXPECT_EQ(GetGoldSilverCrystal(), 0);
    game.back();
    game.until("StatusWindow", 1);
}

TEST_F(Absorbing, TheLastLevelTakesNoMore) {
    // Sets the experience to the line beyond level 69, after which there is no next goal to show.
    // Upgrade then stays in this window instead of opening the list.
    DataVI38W::SetGoldSilverCrystal(GameConst_Crystal::GetNextExpLine(69));
    openCrystal();
    EXPECT_TRUE(shows(" / ???"));
    press("Upgrade", "GoldCrystal");
    EXPECT_TRUE(shows("future update"));
}

} // namespace
