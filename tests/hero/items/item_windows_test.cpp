/*
 * Checks the shared item pop-up, the compare window and the overlays that fill the pop-up for
 * equipment and skill slots. Tests open a window through PopWindowMediator, press buttons by name,
 * and read the outcome from the callbacks' record, from widget texts or from the name of the front
 * window. One pop-up object serves many openings, so several tests open it repeatedly to prove
 * that buttons, callbacks and texts of one opening do not leak into the next.
 */
#include "data/items/item_graphics.h"
#include "data/items/item_info.h"
#include "data/localize.h"
#include "engine/ui/image.h"
#include "hero/items/compare_window.h"
#include "hero/items/item_block.h"
#include "hero/items/item_window.h"
#include "hero/items/slot_overlays.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/util/colors.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "support/window_test.h"

using ItemGraphicData::SlotRingType;

namespace {

class ItemWindows : public ItemWindowTest {
protected:
    static ItemPopWindow& detail() { return PopWindowMediator::GetItemWindowClass(); }
    // The action appends its word to calls, so one string shows which callbacks ran, in what order
    // and how often. It keeps just the pointer to the word, which must therefore outlive it, as a
    // literal does.
    engine::Action note(const char* what) {
        return [this, what] { calls += what; };
    }

    std::string calls;
};

TEST_F(ItemWindows, APriceIsRefusedOnlyWhenTheWalletIsShort) {
    const auto isRed = [] {
        // Compares the start of the label with the first 11 characters NoNum yields for an empty
        // text, so the price that follows has no influence.
        return detail().button1->buttonTextGTX->text().starts_with(QVRColor::NoNum("").substr(0, 11));
    };
    // One coin more than the purse holds: Confirm runs the refusal and the window stays open. With
    // a null refusal, as in the next opening, there is no Confirm at all. A price equal to the
    // purse is accepted.
    detail().Open_Buy(gear(), SlotRingType::None, coins() + 1, note("bought"), note("refused"));
    press("Confirm");
    EXPECT_EQ(calls, "refused");
    EXPECT_EQ(frontWindow(), "ItemDetail");
    EXPECT_TRUE(isRed());

    detail().Open_Buy(gear(), SlotRingType::None, coins() + 1, note("bought"), nullptr);
    game->until("ItemDetail");
    EXPECT_FALSE(offers("Confirm"));

    calls.clear();
    detail().Open_Buy(gear(), SlotRingType::None, coins(), note("bought"), note("refused"));
    EXPECT_FALSE(isRed());
    press("Confirm");
    EXPECT_EQ(calls, "bought");
    EXPECT_EQ(frontWindow(), "");
}

TEST_F(ItemWindows, ConfirmingAndClosingRunTheirOwnActionsOnce) {
    const auto open = [this] { detail().Open(gear(), note("ok "), note("close "), "", "Go", 1, 680, 620); };
    open();
    press("Go");
    open();
    game->until("ItemDetail");
    game->back();
    // This opening passes no callbacks, so its Close would add a second "close " if the action of
    // the opening before were still attached.
    detail().Open(gear(), "");
    press("Close");
    EXPECT_EQ(calls, "ok close ");
}

TEST_F(ItemWindows, TheCompareWindowShowsWhatIsWornFirstAndForgetsARefusal) {
    ItemHikakuPopWindow& compare = PopWindowMediator::GetItemHikakuWindowClass();
    compare.Open_ItemChange(skill(2), gear(), note("swapped "), true, note("refused "));
    // The worn item is the second argument of Open_ItemChange, yet it belongs in the first panel.
    EXPECT_EQ(compare.itemInfoInWindow1->setumeiText->text(), gear()->GetEffect());
    press("Confirm");
    // No refusal is passed here, so Confirm has to swap even though the opening before refused.
    // Slot index 2 is titled "Slot 3", as titles count from one.
    compare.Open_SkillChange(skill(2), skill(1), 2, note("swapped "));
    press("Confirm");
    EXPECT_EQ(calls, "refused swapped ");
    EXPECT_EQ(compare.titleText->text(), "Slot 3");
}

TEST_F(ItemWindows, ASlotOverlayLastsOnlyUntilTheNextOpening) {
    std::vector<int>& equipment = DataVIro38::inst->soubiItemIDA.value_ChangeON();
    equipment[0] = DataVI38W::kEmptySlot;
    equipment[1] = DataVI38W::kLockedSlot;
    const auto openEquipment = [this](int slot) {
        detail()._SlotSyousai_OverlapItemPopWindow->Open(slot);
        game->until("ItemDetail");
    };
    const auto openSkill = [this](int slot) {
        detail()._SkillSlotWindow_OverlapItemPopWindow->Open(skill(1), slot);
        game->until("ItemDetail");
    };

    // Five levels on slot 0 give the -5% in the text below. Slot 1 gets none, which is why the
    // last opening must not show the bonus heading.
    for (int level = 0; level < 5; ++level)
        DataVI38W::PlusSkillSlotLV(0);
    openSkill(0);
    EXPECT_EQ(detail().titleText->plainText(), "Slot 1\n\nSlot upgrade bonus\nSkill cooldown -5%");
    EXPECT_EQ(detail().windowRTF->size().y, 640);

    // The openings alternate between skill and equipment, locked and empty, so that each one has
    // something left by its forerunner to clear away.
    openEquipment(1);
    EXPECT_TRUE(shows("blacksmith"));
    EXPECT_FALSE(shows(skill(1)->GetDisplayName()) || shows("-5%") || offers("Confirm"));

    ItemDataMana::inst->haveItem.NewItemCheck(gear()->ItemID);
    openEquipment(0);
    EXPECT_TRUE(shows("Nothing equipped") && offers("Change Item"));
    EXPECT_FALSE(shows("blacksmith"));
    EXPECT_TRUE(detail()._SlotSyousai_OverlapItemPopWindow->newMarkIcoTF->activeInTree());
    // Untitled, the block stands below the band where a title would be.
    EXPECT_EQ(detail().itemInfoInWindow->node().offsetMax().y, -115);

    openSkill(1);
    EXPECT_FALSE(shows("Slot upgrade bonus"));
}

TEST_F(ItemWindows, OnlyJapaneseNamesTheRingGainedInItsText) {
    const auto text = [] {
        // There is no item here, so the text has to come from the ring type alone.
        detail().Open_SkillSlotItem(nullptr, SlotRingType::壊れかけリング);
        return detail().itemInfoInWindow->setumeiText->plainText();
    };
    EXPECT_EQ(text(), "Adds a skill slot.\nIt breaks when you are defeated.");
    L::ChangeLocalize(L::E::JA);
    EXPECT_TRUE(text().starts_with("壊れかけのスキルリングを獲得しました\n"));
}

TEST_F(ItemWindows, EveryEffectFitsAsItStandsWithTheOneStarOfItsRarityInEveryLanguage) {
    // This is a copy, so adding the skills to it leaves the catalog's own item list as it was.
    ItemList all = ItemDataMana::inst->GetAllItemList();
    std::ranges::copy(ItemDataMana::inst->GetAllSkillList(), std::back_inserter(all));
    std::string inLastLanguage;
    for (int language = static_cast<int>(L::E::JA); language <= static_cast<int>(L::E::DE); ++language) {
        L::ChangeLocalize(static_cast<L::E>(language));
        // A titled window has the least room.
        detail().Open(nullptr, "Title");
        game->until("ItemDetail");
        // If changing the language had no effect, the loop would measure the same texts again and
        // still pass; the skill's effect must therefore differ from that of the language before.
        EXPECT_NE(skill(1)->GetEffect(), inLastLanguage);
        inLastLanguage = skill(1)->GetEffect();
        for (const ItemOne* item : all) {
            const ItemInfoInWindow& block = *detail().itemInfoInWindow;
            showItem(*detail().itemInfoInWindow, item);
            EXPECT_EQ(block.setumeiText->text(), item->GetEffect());
            EXPECT_EQ(block.starIcoImage->sprite, ItemGraphicData::GetStar(item->BLV));
            // A frame has to run before the labels are read, so that they are measured with the
            // new text.
            game->frame();
            for (const drive::SeenLabel& label : drive::View::take().labels)
                EXPECT_FALSE(label.overflows) << label.text;
        }
    }
}

} // namespace
