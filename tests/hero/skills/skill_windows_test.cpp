/*
 * Checks the windows that place or sell a new skill, mark skills in a list and spin a roulette.
 * The fixture's wear rewrites the live slot list before a window is opened on it, and the tests
 * then read that same list, the purse, the callbacks and the front window. Some waits end in the
 * middle of an animation, so their lengths are part of what is checked.
 */
#include "data/rules/shop_rules.h"
#include "drive/view.h"
#include "engine/ui/image.h"
#include "hero/skills/chooser_cell.h"
#include "hero/skills/chooser_window.h"
#include "hero/skills/new_skill_window.h"
#include "hero/skills/roulette_window.h"
#include "save/player_state.h"
#include "shell/windows/pop_windows.h"
#include "support/saved_check.h"
#include "support/window_test.h"
#include "theme/canvas.h"
#include "theme/layers.h"

namespace {

class SkillWindows : public ItemWindowTest {
protected:
    static SkillCahngeWindow& newSkill() { return PopWindowMediator::GetSkillChangeWindowClass(); }
    static CurrentSkillSelectWindow& chooser() {
        return PopWindowMediator::GetCurrentSkillSelectWindowClass();
    }
    static std::vector<int>& slots() { return DataVI38W::GetCurrentSkillList(); }
    // Works on the live list itself, not on a copy. A null entry becomes an empty slot, and the
    // same skill may be given several times.
    static void wear(const ItemList& skills) {
        slots().clear();
        for (const ItemOne* worn : skills)
            slots().push_back(worn ? worn->ItemID : DataVI38W::kEmptySlot);
    }
};

TEST_F(SkillWindows, ASkillCanLeaveOnlyThroughASlotWhileOneIsEmpty) {
    int closed = 0;
    wear({skill(1), nullptr});
    newSkill().Open(skill(2), [&] { ++closed; });
    game->until("NewSkill");
    // With slot 1 empty, the back key must not close the window; the count of one at the end would
    // expose a close at this point.
    game->back();
    EXPECT_FALSE(offers("Sell"));
    // Only two slots are worn, so Slot9 leads to a message box instead of a placement. The tap in
    // the middle of the screen dismisses it.
    press("Slot9");
    game->until("MessageBox");
    game->tap({0.5f, 0.5f});
    game->until("NewSkill");

    press("Slot1");
    game->click("Slot0");
    EXPECT_EQ(frontWindow(), "NewSkill") << "the slots are deaf while the skill bounces in";
    game->wait(0.4);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(slots()[0], skill(1)->ItemID);
    EXPECT_EQ(slots()[1], skill(2)->ItemID);
    expectSaved();
}

TEST_F(SkillWindows, ASoldSkillPaysItsOwnPriceAfterItsWindowHasClosedAndAPlacedOneCannotBeSold) {
    const double before = coins();
    double coinsAtClose = 0;
    wear({skill(1)});
    // The callback opens the same window for another skill before the coins are paid. The sale
    // must still pay for rarity 7, not for the skill of rarity 2 that the window holds by then.
    newSkill().Open(skill(7), [&coinsAtClose] {
        coinsAtClose = coins();
        newSkill().Open(skill(2));
    });
    press("Sell");
    EXPECT_EQ(coinsAtClose, before);
    EXPECT_EQ(coins(), before + GameConst_Shop::GetSkillSellCost(7));
    expectSaved();

    press("Slot0");
    press("Confirm");
    // This click comes while the placed skill's window is on its way out; the purse must still
    // show the one earlier sale.
    game->click("Sell");
    game->wait(0.4);
    EXPECT_EQ(slots()[0], skill(2)->ItemID);
    EXPECT_EQ(coins(), before + GameConst_Shop::GetSkillSellCost(7));
    EXPECT_EQ(frontWindow(), "");
}

TEST_F(SkillWindows, EverySlotOfAnyNumberCanBeReached) {
    for (const int count : {24, 19, 18, 15, 14, 11, 10}) {
        wear(ItemList(static_cast<std::size_t>(count), skill(1)));
        newSkill().Open(skill(2));
        game->until("NewSkill");
        // The loop runs one past the end: with 10 slots, Slot0 to Slot9 must be offered and Slot10
        // must not.
        for (int slot = 0; slot <= count; ++slot)
            EXPECT_EQ(offers("Slot" + std::to_string(slot)), slot < count) << slot << " of " << count;
    }
}

TEST_F(SkillWindows, AtMostThreeSkillsOfOneRarityBelowTheLimitAreMarked) {
    // The chooser leaves out the empty slot and lists the highest rarity first: Choice0 is the
    // skill of rarity 7, Choice1 to Choice4 are the four of rarity 3, Choice5 has rarity 2 and
    // Choice6 rarity 1.
    wear({skill(2), skill(3, 0), skill(3, 1), nullptr, skill(7), skill(3, 2), skill(3, 3), skill(1)});
    ItemList result;
    chooser().Open([&](const ItemList& marked) { result = marked; }, "", 7);
    press("Choice0");
    game->wait(0.3);
    EXPECT_TRUE(shows("Rarity 7 and above"));

    press("Choice5");
    EXPECT_FALSE(offers("Choice1"));
    // Pressing Choice5 again unmarks it and frees the other rarities. Choice4, Choice1 and Choice2
    // make three, so Choice3 is not taken, and the second press on Choice1 unmarks it. Choice2 and
    // Choice4 remain, returned in list order rather than in the order of marking.
    for (const char* name : {"Choice5", "Choice4", "Choice1", "Choice2", "Choice3", "Choice1"})
        press(name);
    press("Confirm");
    EXPECT_EQ(result, (ItemList{skill(3, 1), skill(3, 3)}));
    EXPECT_EQ(frontWindow(), "");
}

TEST_F(SkillWindows, ALongListScrollsToItsLastChoice) {
    ItemList items(60, gear());
    // The other 59 entries are all the same gear, so picking this skill proves that the last cell
    // was reached.
    items.back() = skill(1);
    const ItemOne* picked = nullptr;
    chooser().SelectValueOpen(items, [&](const ItemOne* item) { picked = item; }, "", {});
    game->until("SkillChooser");
    game->drag({0.5f, 0.75f}, {0.5f, 0.2f}, 0.4);
    game->wait(1);
    press("Choice59");
    EXPECT_EQ(picked, skill(1));
}

TEST_F(SkillWindows, AChoicesTextStandsUnderItsCellClearOfTheNextRow) {
    const ItemList items(8, gear());
    std::vector<std::string> texts;
    // Each text is unique, "x1" to "x8", so that a label can be traced to its cell by what it
    // says.
    for (std::size_t k = 0; k < items.size(); ++k)
        texts.push_back("x" + std::to_string(k + 1));
    chooser().SelectValueOpen(
        items, [](const ItemOne*) {}, "", texts);
    game->until("SkillChooser");

    const drive::View view = drive::View::take();
    const auto labelSaying = [&view](std::string_view text) {
        const auto found = std::ranges::find(view.labels, text, &drive::SeenLabel::text);
        return found == view.labels.end() ? engine::Rect{} : found->rect;
    };
    for (std::size_t k = 0; k < items.size(); ++k) {
        const engine::Rect cell = view.button("Choice" + std::to_string(k))->rect;
        const engine::Rect text = labelSaying(texts[k]);
        EXPECT_GE(text.min.y, cell.max.y - 1e-4f) << texts[k];
        EXPECT_GE(text.min.x, cell.min.x - 1e-4f) << texts[k];
        EXPECT_LE(text.max.x, cell.max.x + 1e-4f) << texts[k];
        // Rows hold six cells, so the cell below k is k + 6. With eight items, this applies to the
        // first two, above Choice6 and Choice7.
        if (k + 6 < items.size()) {
            EXPECT_LE(text.max.y, view.button("Choice" + std::to_string(k + 6))->rect.min.y) << texts[k];
        }
    }
}

TEST_F(SkillWindows, TheRouletteEndsOnItsResultEvenAfterOneWasCutShort) {
    auto& roulette =
        buildSkillRoulette(theme::canvas(engine::sceneRoot(), "Test", theme::order::kSharedWindows));
    roulette.Open(skill(1), skill(2));
    // The first spin is broken off midway, so the next one has to reset whatever size, colour and
    // picture it left behind.
    game->wait(2.2);
    game->back();

    roulette.Open(ItemList{skill(2), skill(2, 1)}, skill(3, 1));
    // After 1.9 seconds the picture is still small and the result's name hidden. At 3.2 seconds in
    // all, the result stands at full size.
    game->wait(1.9);
    EXPECT_EQ(roulette.item2->icoimage->color, engine::kWhite);
    EXPECT_NEAR(roulette.item2->node().scale().x, 0.45, 0.02);
    EXPECT_FALSE(shows(skill(3, 1)->GetDisplayName()));
    game->wait(1.3);
    EXPECT_EQ(roulette.item2->icoimage->sprite, skill(3, 1)->sp());
    EXPECT_EQ(roulette.item2->node().scale().x, 1);
}

} // namespace
