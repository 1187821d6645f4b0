/*
 * Checks the status window while it moves: figures that count up, a portrait sword that grows, hit
 * points that recover, and lists that scroll, expand or change language. Tests write to the live
 * stats or the save, ask HeroEditMediator to redraw or animate, and then sample the widgets after
 * a timed wait. Several samples fall in mid-animation, so changing an animation's length or curve
 * also changes the numbers expected here.
 */
#include "data/localize.h"
#include "data/skills/weapon_slots.h"
#include "hero/inventory/item_list.h"
#include "hero/status/equipment_list.h"
#include "hero/status/skill_grid.h"
#include "hero/status/status_window.h"
#include "hero/status/sword_portrait.h"
#include "map/map_facade.h"
#include "save/battle_stats.h"
#include "shell/widgets/scroll_list.h"
#include "shell/widgets/text_label.h"
#include "support/hero_screen_test.h"

#include <algorithm>

namespace {

class StatusWindow : public HeroScreenTest {
protected:
    static LayerUI_Status& status() { return *HeroEditMana::GetHeroEditMana->statMana; }
    // Reads the label, not the stat behind it, so during a count it gives the passing value.
    static int shown(LayerUI_Status::Stat stat) { return std::stoi(status().statTexts[stat]->text()); }
};

TEST_F(StatusWindow, OnlyWhatChangedCountsUpAndItAlwaysEndsOnTheTruth) {
    press("Status", "StatusWindow");
    EXPECT_LT(shown(LayerUI_Status::kMaxHp), 50);
    game.wait(1);
    EXPECT_EQ(shown(LayerUI_Status::kMaxHp), 100);

    // Attack counts from 10 to 1010, so about 510 is expected halfway. The maximum hit points did
    // not change and must stand at 100 instead of counting up afresh.
    GameDataMana::inst->atk = 1010;
    HeroEditMediator::OpenHeroStatWindow(false);
    game.wait(0.475);
    EXPECT_NEAR(shown(LayerUI_Status::kAttack), 510, 30);
    EXPECT_EQ(shown(LayerUI_Status::kMaxHp), 100);

    // The stat changes during the count and no redraw is asked for; the label must still end on 10
    // and not on the 1010 it was heading for.
    GameDataMana::inst->atk = 10;
    game.wait(1);
    EXPECT_EQ(shown(LayerUI_Status::kAttack), 10);
}

TEST_F(StatusWindow, TheSwordGrowsToItsSizeAndOnlyOneTooTallForThePictureDrawsItBack) {
    const SwordPortrait& portrait = *status().sword;
    // Sets a sword size, lets the growth finish and returns the picture's own scale, where 1 means
    // that it was not drawn back.
    const auto grownTo = [this, &portrait](float swordSize) {
        GameDataMana::inst->ken_ookisa = swordSize;
        HeroEditMediator::OpenHeroStatWindow(false);
        game.wait(3);
        // The sword's scale is local, so the length is divided by the window's world scale before
        // the two are compared.
        EXPECT_NEAR(portrait.sordTF->scale().y,
                    GameDataMana::GetSordLen(false) / status().node().worldScale().x, 1e-4);
        return portrait.node().scale().y;
    };
    press("Status", "StatusWindow");
    EXPECT_EQ(grownTo(100), 1);
    const float drawnBack = grownTo(162); // with the holy sword, the largest there is
    EXPECT_LT(drawnBack, 1);
    // Height times the sword's scale times the picture's scale must equal the room, so the picture
    // is drawn back just far enough and no further.
    EXPECT_NEAR(portrait.sordTF->size().y * portrait.sordTF->scale().y * drawnBack, portrait.room, 1e-3);
}

// The sword's tween overshoots its end on the way up, and the way down begins from a sword that may be too
// tall.
TEST_F(StatusWindow, TheSwordFitsByTheSizeThatItEndsAtAndShrinksWithinThePicture) {
    const SwordPortrait& portrait = *status().sword;
    press("Status", "StatusWindow");
    game.wait(3);
    // Finds the sword size that exactly fills the picture by proportion: if size 100 took up half
    // the room, this would give 200. The sword must have stopped growing first, hence the long
    // wait.
    const float fullSize = portrait.room / (portrait.sordTF->size().y * portrait.sordTF->scale().y) *
                           GameDataMana::inst->ken_ookisa;

    struct Watched {
        float leastScale = 1;
        float tallest = 0; // of the sword as drawn, against the picture's room
    };
    const auto watch = [this, &portrait](float swordSize) {
        GameDataMana::inst->ken_ookisa = swordSize;
        HeroEditMediator::OpenHeroStatWindow(false);
        Watched seen;
        // Samples 180 frames, three seconds, because a brief overshoot or shrink would be gone by
        // the time the tween ends.
        for (int frame = 0; frame < 180; ++frame) {
            game.wait(1.0 / 60);
            const float scale = portrait.node().scale().y;
            seen.leastScale = std::min(seen.leastScale, scale);
            seen.tallest = std::max(seen.tallest, portrait.sordTF->size().y * portrait.sordTF->scale().y *
                                                      scale / portrait.room);
        }
        return seen;
    };
    // Starts small so that the next call has to grow. At 0.98 the end size fits, though the tween
    // passes it for a moment, and the picture must not react; at 1.5 it must.
    watch(fullSize * 0.3f);
    EXPECT_EQ(watch(fullSize * 0.98f).leastScale, 1) << "the overshoot draws nothing back";
    EXPECT_LT(watch(fullSize * 1.5f).leastScale, 1);
    // Comes down from the oversized sword of the call before: no frame may exceed the room, and
    // the picture has to be back at full scale at the end.
    const Watched shrinking = watch(fullSize * 0.6f);
    EXPECT_LE(shrinking.tallest, 1.0001f);
    EXPECT_EQ(portrait.node().scale().y, 1);
}

TEST_F(StatusWindow, ARecoveryClimbsToTheSavedHitPoints) {
    press("Status", "StatusWindow");
    // The save already holds the final 0.75 while the gauge is made to climb from 0.25. At 0.4
    // seconds it is still on its way, and at 0.9 it must match the save exactly.
    DataVI38W::setHP_s(0.75);
    HeroEditMediator::KaihukuAnime(0.25, 0.75);
    game.wait(0.4);
    EXPECT_NEAR(status().hpGaugeTF->scale().x, 0.43, 0.05);
    game.wait(0.5);
    EXPECT_EQ(status().hpGaugeTF->scale().x, 0.75f);
    EXPECT_EQ(status().currentHPHPMText->text(), "75/100");
}

TEST_F(StatusWindow, ARecoveryCutShortByClosingDoesNotPlayAtTheNextOpening) {
    press("Status", "StatusWindow");
    HeroEditMediator::KaihukuAnime(0.25, 0.5);
    game.back();
    game.until("map", 1);
    // The save now says full, so a leftover of the recovery towards 0.5 would show in the gauge.
    DataVI38W::setHP_s(1);
    press("Status", "StatusWindow");
    game.wait(1);
    EXPECT_EQ(status().hpGaugeTF->scale().x, 1);
}

TEST_F(StatusWindow, HoldsTheMapUntilTheBackKeyHasClosedEachWindowInTurn) {
    press("Status", "StatusWindow");
    chooseFor(1);
    // The first step back closes just the window opened for the slot. The map stays held until the
    // second one closes the status window too.
    game.back();
    game.until("StatusWindow", 1);
    EXPECT_FALSE(MapSelectMediator::IsMSMC_OK());
    game.back();
    game.until("map", 1);
    EXPECT_TRUE(MapSelectMediator::IsMSMC_OK());
}

TEST_F(StatusWindow, ExpandingShowsEveryUsableSkillSlotAndTheLastEquipmentStaysInReach) {
    // Fifteen rings make Skill17 the last usable slot and Skill18 the first locked one. They are
    // added before the window opens, so that it starts with the new number.
    for (int i = 0; i < 15; ++i)
        DataVI38W::AddSkillRing();
    DataVI38W::Tool::InitSettingSkillList();
    press("Status", "StatusWindow");
    EXPECT_FALSE(canTouch("Skill17"));
    game.click("ExpandSkills");
    game.wait(0.3);
    press("Skill17", "MessageBox");
    game.wait(3);
    EXPECT_TRUE(shows("No skill is set here."));
    game.back();
    press("Skill18", "MessageBox");
    EXPECT_TRUE(shows("This skill slot is locked."));
    game.back();

    const std::string last = cell(static_cast<int>(DataVIro38::inst->soubiItemIDA.value().size()) - 1);
    // Short, slow drags bring the last row in without flinging past it. The cap of 80 makes an
    // unreachable row fail the check below instead of looping forever.
    for (int drags = 0; drags < 80 && !canTouch(last); ++drags)
        game.drag({0.5f, 0.62f}, {0.5f, 0.58f}, 0.5);
    EXPECT_TRUE(canTouch(last));
}

TEST_F(StatusWindow, AWeaponsAccessoriesLeaveTheRowWithIt) {
    const ItemOne& weapon =
        **std::ranges::max_element(ItemDataMana::inst->GetAllItemList(), {}, &ItemOne::AkuseSlot);
    give(weapon.ItemID);
    const ItemAkuseOne* accessory = ItemAkuseOne::GetItemAkuseOne("1,250100,3");
    // Every slot of the weapon gets the same accessory, so the number of icons must equal
    // AkuseSlot.
    ItemAkuseDataMana::SetItemAkuse(
        weapon, ItemAkuseDataMana::Slots(static_cast<std::size_t>(weapon.AkuseSlot), accessory));
    const auto icons = [] {
        const auto& row = status().soubiItemList->uiSclorll->GetButtonFromCurrentGameID(1)->node();
        // Counts just the icons active in the tree, so one that is hidden but still a child of the
        // row counts as gone.
        return std::ranges::count_if(row.find("Accessories")->children(), &engine::Node::activeInTree);
    };
    press("Status", "StatusWindow");
    equip(1, kFirstGivenEntry);
    EXPECT_EQ(icons(), weapon.AkuseSlot);
    equip(1, kSwordEntry);
    EXPECT_EQ(icons(), 0);
}

TEST_F(StatusWindow, TheRingsStandWhereTheLanguageOfTheSkillsHeadingPutsThem) {
    press("Status", "StatusWindow");
    const StatusLayerContent_SoubiSkillList& skills = *status().soubiSkillList;
    const std::vector<std::pair<L::E, float>> cases{{L::E::EN, 0},   {L::E::JA, 0},     {L::E::DE, 0},
                                                    {L::E::KO, -20}, {L::E::ZHCN, -20}, {L::E::ZHTW, -20},
                                                    {L::E::FR, 80},  {L::E::ES, 80},    {L::E::TR, 40}};
    for (const auto& [language, shift] : cases) {
        L::ChangeLocalize(language);
        HeroEditMediator::OpenHeroStatWindow(false);
        // Measured from the row's home and not from its last place, so shifts must not add up:
        // Korean and then simplified Chinese both give -20, not -40.
        EXPECT_EQ(skills.ringMatomeRTF->anchoredPosition(), skills.ringRowHome + engine::Vec2(shift, 0))
            << L::countryCode(language);
    }
}

TEST_F(StatusWindow, EveryItemFitsItsRowAndItsListEntryInEveryLanguage) {
    press("Status", "StatusWindow");
    chooseFor(0);
    const UIScroll& owned = *HeroEditMediator::Get_LayerUI_HaveItemList().uiSclorll;
    GlyphTextCvsW* entryName = owned.GetButtonFromCurrentGameID(0)->node().get<ItemListSlotOne>()->nameText;
    UIScrollButton& row = *status().soubiItemList->uiSclorll->GetButtonFromCurrentGameID(0);
    const auto& slot = *row.node().get<SoubiItemListSlotOne>();
    for (int language = static_cast<int>(L::E::JA); language <= static_cast<int>(L::E::DE); ++language) {
        L::ChangeLocalize(static_cast<L::E>(language));
        for (const ItemOne* item : ItemDataMana::inst->GetAllItemList()) {
            // Puts each item straight into slot 0 without going through the list, so the row has
            // to be told to redraw, and the list entry's name is set by hand.
            DataVI38W::SetEquipItem(0, item->ItemID);
            row.showUpdate();
            entryName->setText(item->GetDisplayName());
            EXPECT_EQ(slot.setumeiText->text(), item->GetEffect());
            for (const GlyphTextCvsW* label : {slot.nameText, slot.setumeiText, entryName})
                EXPECT_FALSE(label->overflows()) << label->text();
            // Not shrunk to fit either, which five lines of effect would be in a row too short for them.
            EXPECT_EQ(slot.setumeiText->renderedFontSize(), slot.setumeiText->style.fontSize)
                << slot.setumeiText->text();
        }
    }
}

} // namespace
