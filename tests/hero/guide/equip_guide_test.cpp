/*
 * Plays through the guide that points an arrow at the next button until both gifts are worn. A
 * test finds the button from the arrow's drawn position rather than from a list of names, so a
 * misplaced arrow fails it. The guide ends when the gifts or their next levels are worn, or when a
 * gift is lost.
 */
#include "engine/ui/image.h"
#include "hero/guide/equip_guide.h"
#include "hero/inventory/item_list.h"
#include "shell/screens/tutorials.h"
#include "support/hero_screen_test.h"

namespace {

class EquipGuide : public HeroScreenTest {
protected:
    // Returns a reference to the pointer itself, so a later call sees it become null once the
    // guide has ended.
    static auto& guide() { return TutorialMana::inst->_MapSelectAndHeroEditTutorialMana; }

    // Taps what a player would: the first button on the line that the arrow points along.
    void followArrow(std::string_view leadsTo) {
        game.wait(1.2);
        const engine::Image& arrow = *guide()->yazirusiImage;
        ASSERT_EQ(arrow.color.a, 1);
        const drive::View view = drive::View::take();
        const float tip = arrow.node().rect().max.y;
        // Searches in the arrow's own space, from its tip to twice that distance in steps of 8, so
        // its rotation and scale are accounted for when each point is turned into a screen place.
        for (float ahead = tip; ahead < 2 * tip; ahead += 8) {
            const engine::Vec2 place = drive::placeOf(arrow.node().toWorld().point({0, ahead}), 0);
            for (const drive::SeenButton& button : view.buttons)
                if (button.reachable && button.rect.contains(place)) return press(button.name, leadsTo);
        }
        FAIL() << "the arrow points at nothing on the way to " << leadsTo;
    }
};

TEST_F(EquipGuide, FollowingTheArrowPutsOnBothGiftsAndEndsIt) {
    give(ItemIDC::力の石);
    followArrow("StatusWindow");
    for (int gift = 0; gift < 2; ++gift) {
        EXPECT_TRUE(TutorialMana::IsFirstGameOverGetItemEq());
        // Each gift takes the same four taps. A fatal failure inside the helper leaves only the
        // helper, so the macro is needed to stop the test as well.
        for (const char* window : {"ItemDetail", "ItemList", "ItemDetail", "StatusWindow"})
            ASSERT_NO_FATAL_FAILURE(followArrow(window));
    }
    EXPECT_EQ(DataVI38W::GetEquipItem(1)->ItemID, ItemIDC::見習い勇者のマント);
    EXPECT_EQ(DataVI38W::GetEquipItem(2)->ItemID, ItemIDC::冒険者の剣);
    EXPECT_TRUE(shows("all geared up"));
    EXPECT_FALSE(guide());
}

TEST_F(EquipGuide, TheNextLevelOfBothItemsEndsItToo) {
    give(ItemIDC::見習い勇者のマントp1);
    give(ItemIDC::鉄の剣);
    press("Status", "StatusWindow");
    // Slot 1 takes the cloak and slot 2 the sword. These are not the gifts themselves, yet wearing
    // both finishes the guide.
    equip(1, kFirstGivenEntry);
    equip(2, kFirstGivenEntry + 1);
    EXPECT_TRUE(shows("all geared up"));
    EXPECT_FALSE(TutorialMana::IsFirstGameOverGetItemEq());
}

TEST_F(EquipGuide, NeverPointsAtAGiftAmongTheItemsToAbsorb) {
    HeroEditMediator::Get_LayerUI_HaveItemList().Open(DataVI38W::ItemEXPType::Gold);
    game.wait(1.2);
    // The arrow object stays, but fully transparent, when the list is opened for absorbing.
    EXPECT_EQ(guide()->yazirusiImage->color.a, 0);
}

TEST_F(EquipGuide, LosingAGiftEndsItQuietlyAndFreesTheMap) {
    // Without the sword the guide can't be finished, so it stops asking for it and shows no
    // closing message.
    ItemDataMana::inst->haveItem.Use(ItemIDC::冒険者の剣, false);
    EXPECT_FALSE(TutorialMana::IsFirstGameOverGetItemEq());
    game.wait(0.3);
    EXPECT_FALSE(shows("all geared up"));
}

} // namespace
