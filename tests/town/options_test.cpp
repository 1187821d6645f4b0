/*
 * Works through the options menu and the windows reached from it: settings, records, the
 * collection book and the pages outside the game. The fixture starts a preset on the map and
 * leaves the menu open, and the tests then press buttons by name. Some change the save between
 * opening the menu and opening the records, which are filled from the save when they open. Layout
 * is checked on rectangles taken to world space, so that nodes under different parents can be
 * compared.
 */
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/localize.h"
#include "engine/ui/image.h"
#include "hero/items/item_window.h"
#include "save/options.h"
#include "save/second_record.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "support/screen_text.h"
#include "town/options/records_window.h"

namespace {

class OptionsMenu : public GameTest {
protected:
    drive::Session& openMenu(std::string_view preset = "level-60") {
        drive::Session& game = startOnMap(preset);
        game.click("Options");
        game.until("OptionsMenu");
        return game;
    }
};

TEST_F(OptionsMenu, EachSettingStepsDownAndWrapsEvenFromABadValue) {
    drive::Session& game = openMenu();
    // No music setting has the value 7, and the first press must still land on 0. The stored
    // numbers rise with the presses and wrap after the highest: sound runs 1, 2, 3 and back to 0.
    DataVI59W::SetBGM(7);
    const struct {
        const char* button;
        int (*level)();
        std::vector<int> expected;
    } cases[] = {{"Music", DataVI59W::GetBGM, {0, 1}},
                 {"Sound", DataVI59W::GetSE, {1, 2, 3, 0}},
                 {"Quality", DataVI59W::GetQuality, {1, 2, 0}}};
    for (const auto& setting : cases) {
        for (const int expected : setting.expected) {
            game.click(setting.button);
            game.wait(0.2);
            EXPECT_EQ(setting.level(), expected) << setting.button;
        }
    }
}

TEST_F(OptionsMenu, RecordsCountAgainstAllKindsForgetVanishedStagesAndShowOnlyOpenSlots) {
    drive::Session& game = openMenu();
    constexpr int kVanishedStage = 987654;
    DataVIro59& record = *DataVIro59::inst;
    record.mapZukanList.value_ChangeON_ContainsAdd(kVanishedStage);
    // One slot of each sort: a skill, an open slot without one (-1) and a slot that is not open
    // (-2). The second keeps its background, the third loses even that.
    record.soubiSkillIDA_BestGame.value_ChangeON() = {SkillID::メテオソード, -1, -2};
    game.click("Records");
    game.until("RecordsWindow");

    auto& records = *engine::sceneRoot().getInChildren<Option_KirokuWindow>();
    const std::string allKinds = std::to_string(ItemDataMana::inst->GetAllItemNameHashList().size());
    const std::string owned = std::to_string(ItemDataMana::inst->GetOnceOrMoreHaveItemNameHashList().size());
    EXPECT_EQ(records.values.itemKinds->text(), owned + "/" + allKinds);
    // Opening the records has to drop the unknown stage from the saved list itself, not just leave
    // it out of the count.
    EXPECT_FALSE(record.mapZukanList.value_ChangeNOT().contains(kVanishedStage));
    EXPECT_FALSE(records.skillSlotList[0].IsOFF());
    EXPECT_TRUE(records.skillSlotList[1].IsOFF() && records.skillSlotList[1].backImage->enabled());
    EXPECT_FALSE(records.skillSlotList[2].backImage->enabled());
}

TEST_F(OptionsMenu, TheRecordsEndUnderTheLowestRowOfSkills) {
    drive::Session& game = openMenu();
    const auto bounds = [](const engine::Node& node) { return node.toWorld().bounds(node.rect()); };
    for (const int slots : {3, 9}) {
        SCOPED_TRACE(slots);
        DataVIro59::inst->soubiSkillIDA_BestGame.value_ChangeON() = std::vector(slots, -1);
        game.click("Records");
        game.until("RecordsWindow");
        auto& records = *engine::sceneRoot().getInChildren<Option_KirokuWindow>();
        const engine::Rect window = bounds(*records.windowRTF);
        const engine::Rect lowest = bounds(records.skillSlotList[slots - 1].node());
        // Dividing by the window's scale turns the world distance into the window's own units, in
        // which the limits are given: a gap of 0.5 at a scale of 0.01 is 50.
        const float below = (lowest.min.y - window.min.y) / records.windowRTF->worldScale().y;
        EXPECT_GT(below, 40);
        EXPECT_LT(below, 60);
        game.back();
        game.until("OptionsMenu");
    }
}

// The level buttons stand on a plate of their own under the item window, which goes with them.
TEST_F(OptionsMenu, TheBooksLevelButtonsStandOnTheirPlateAndLeaveWithIt) {
    drive::Session& game = openMenu("level-250");
    game.click("Collection");
    game.until("CollectionBook");
    game.click("Kind14");
    game.until("ItemDetail");
    game.wait(0.5);

    // The window and its plate are looked up once and read again after closing and reopening, so
    // both must be reused rather than rebuilt.
    ItemPopWindow& details = PopWindowMediator::GetItemWindowClass();
    const engine::Node& plate = *details.node().find("Levels");
    const auto bounds = [](const engine::Node& node) { return node.toWorld().bounds(node.rect()); };
    ASSERT_TRUE(plate.activeInTree());
    const engine::Rect ground = bounds(plate);
    // World y grows upward, so the plate's top edge has to lie below the window's bottom edge.
    EXPECT_LT(ground.max.y, bounds(*details.windowRTF).min.y);
    int shown = 0;
    for (const drive::SeenButton& button : drive::View::take().buttons) {
        if (!button.name.starts_with("Level")) continue;
        ++shown;
        const engine::Rect place = bounds(*button.node);
        EXPECT_TRUE(ground.contains(place.min) && ground.contains(place.max)) << button.name;
    }
    // Without this count the loop would pass even if no level button were shown.
    EXPECT_GE(shown, 2);

    game.back();
    // Opened directly for an item, without the book, the same window must come up with the plate
    // hidden.
    details.Open(ItemDataMana::inst->GetAllItemList().front(), "");
    game.wait(0.5);
    EXPECT_FALSE(plate.activeInTree());
}

// Neither the store nor the privacy policy has an address in a game that no store lists.
TEST_F(OptionsMenu, APageWithNoAddressSaysItIsNotAvailable) {
    drive::Session& game = openMenu();
    const std::string unavailable = L::Main("ページを開けません");
    for (const auto& way : {std::vector<std::string_view>{"Review"}, {"Privacy", "ButtonC"}}) {
        // Both ways end in the same message. Without this wait the second could pass on the
        // message left by the first.
        game.waitFor("the last answer to go", [&] { return !shows(unavailable); });
        for (const std::string_view button : way) {
            game.until(button);
            game.wait(0.5);
            game.click(button);
        }
        game.wait(0.3);
        EXPECT_TRUE(shows(unavailable)) << way.front();
    }
}

} // namespace
