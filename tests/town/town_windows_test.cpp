// The town's windows as a player goes through them: which box stays open behind which, and what a sold-out
// product still shows.

#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "engine/ui/image.h"
#include "map/map_facade.h"
#include "map/route/definitions.h"
#include "map/route/node.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/message_box.h"
#include "shell/windows/pop_windows.h"
#include "support/game_test.h"
#include "theme/layers.h"
#include "town/hub/town_hub.h"
#include "town/hub/town_picker.h"
#include "town/shop/product_button.h"
#include "town/shop/shop_window.h"

#include <algorithm>

namespace {

// Places in the map's list of towns. The tests rely on the first town having a blacksmith's door
// and the second a temple's.
constexpr int kBlacksmithTown = 0;
constexpr int kTempleTown = 1;

class TownWindows : public GameTest {
protected:
    void SetUp() override { game = &startOnMap("level-250"); }

    static MapInfoOne_OPD& town(int number) { return *MapSelectMediator::GetTownList().at(number); }

    // Opens the town directly, without the way over the map, then clicks each button as soon as it
    // appears. An empty list only opens the town. The last click may still be opening its window
    // on return, so callers wait before they look.
    void enter(int number, std::initializer_list<std::string_view> buttons) {
        PopWindowMediator::GetTownWindowClass().open(town(number));
        for (const std::string_view name : buttons) {
            game->until(name, 5);
            game->click(name);
        }
    }

    // Takes a fresh view at each call and keeps only the message boxes, so the town behind them is
    // not counted.
    static std::vector<const engine::Node*> openBoxes() {
        std::vector<const engine::Node*> boxes = drive::View::take().windows;
        std::erase_if(boxes, [](const engine::Node* window) { return window->name() != "MessageBox"; });
        return boxes;
    }

    // Counts the rows of the skill slot list by the names of their buttons, since each row has
    // one.
    static int slotRows() {
        const std::vector<drive::SeenButton> buttons = drive::View::take().buttons;
        return static_cast<int>(std::ranges::count_if(
            buttons, [](const drive::SeenButton& button) { return button.name.starts_with("UpgradeSlot"); }));
    }

    drive::Session* game = nullptr;
};

TEST_F(TownWindows, TheSkillSlotListGrowsWithTheSlotsAndFitsTheScreenWithTheMostThatCanBeHad) {
    // Three slots, a ring from each of the four ring offers, and the blue ring.
    const struct {
        int rings;
        int extraRing;
        float height;
    } kCases[] = {{0, 0, 700}, {1, 0, 700}, {2, 0, 830}, {4, 1, 1220}};
    std::vector<float> firstRowTops;
    float rowStep = 0;
    // The frame stays at 700 for three and four slots, and each further slot adds a row of 130:
    // five slots give 830, and all eight give 700 + 4 * 130 = 1220.
    for (const auto& [rings, extraRing, height] : kCases) {
        // The rings are written straight into the record. The skill list must be set up again
        // before the slots are counted and the window is opened, so that both follow the new
        // rings.
        DataVIro38::inst->skillRingA.value_ChangeON() = {rings, 0, extraRing};
        DataVI38W::Tool::InitSettingSkillList();
        const int slots = DataVI38W::Tool::GetUseOKSkillSlotNoBring();
        enter(kBlacksmithTown, {"BlacksmithDoor", "SkillSlots"});
        game->wait(1);
        const std::vector<const engine::Node*> boxes = openBoxes();
        ASSERT_EQ(boxes.size(), 1U) << slots;
        const engine::Node& frame = *boxes.front()->get<CommonPopWindow>()->windowRTF;
        EXPECT_EQ(frame.size().y, height) << slots;
        EXPECT_LE(frame.size().y, theme::kCanvasHeight) << slots;
        EXPECT_EQ(slotRows(), slots);

        const drive::View view = drive::View::take();
        firstRowTops.push_back(view.button("UpgradeSlot1")->rect.min.y);
        // The distance between two rows as drawn. Dividing by it below makes the comparison
        // independent of the scale of the screen.
        rowStep = view.button("UpgradeSlot2")->rect.min.y - firstRowTops.back();
        // Close shuts the list and back leaves the town, so the next pass can enter it anew.
        game->click("Close");
        game->back();
        game->wait(0.5);
    }
    // Three rows stand lower than four by 50 of their 130.
    EXPECT_NEAR((firstRowTops[0] - firstRowTops[1]) / rowStep, 50.0 / 130, 1e-3);
}

TEST_F(TownWindows, APickedSkillSlotLeavesItsEmptiedListBehindTheOfferUntilTheListIsClosed) {
    enter(kBlacksmithTown, {"BlacksmithDoor", "SkillSlots", "UpgradeSlot2"});
    game->wait(1);
    // The offer stands in front of the list, which is still open but has lost its rows.
    EXPECT_EQ(openBoxes().size(), 2U);
    EXPECT_EQ(slotRows(), 0);

    // The first back closes the offer only; the empty list stays and needs a second one.
    game->back();
    game->wait(0.5);
    EXPECT_EQ(openBoxes().size(), 1U);
    EXPECT_EQ(slotRows(), 0);

    game->back();
    game->wait(0.5);
    EXPECT_TRUE(openBoxes().empty());
    EXPECT_EQ(drive::View::take().frontName(), "Town");

    // The list can be had again.
    game->click("BlacksmithDoor");
    game->until("SkillSlots");
    game->click("SkillSlots");
    game->wait(1);
    EXPECT_EQ(slotRows(), DataVI38W::Tool::GetUseOKSkillSlotNoBring());
}

TEST_F(TownWindows, TheBackKeyOnTheTemplesChoiceTradesUp) {
    enter(kTempleTown, {"TempleDoor", "ExchangeSkills"});
    game->until("MessageBox");
    game->wait(1);
    // The box has no close button, so the back key has to mean one of its answers; here it opens
    // the chooser for several skills.
    EXPECT_EQ(drive::View::take().button("Close"), nullptr);
    game->back();
    game->until("SkillChooser", 5);
    // Only the choice of several skills is confirmed.
    const drive::View view = drive::View::take();
    // A button that is not there gives null, so the pointer is checked before it is used.
    const drive::SeenButton* confirm = view.button("Confirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->reachable);
}

// The map tints a town's picture; its hub, its card in the picker and its shop show the picture as it is.
TEST_F(TownWindows, ATownsWindowsShowItsMapPictureUntinted) {
    const MapInfoOne_OPD& shown = town(kTempleTown);
    // Without a tint on the map the checks below would pass without proving anything.
    ASSERT_NE(shown.mapDO->icoColor, engine::kWhite);
    const auto expectUntinted = [&shown](const engine::Image& picture, std::string_view window) {
        EXPECT_EQ(picture.sprite, shown.mapDO->icoSp()) << window;
        EXPECT_EQ(picture.color, engine::kWhite) << window;
    };

    enter(kTempleTown, {});
    game->until("Town");
    expectUntinted(*PopWindowMediator::GetTownWindowClass().ico, "hub");
    game->click("TownShopDoor");
    game->until("TownShop");
    expectUntinted(*PopWindowMediator::GetTownShopWindowClass().ico, "shop");
    game->back();

    // The picker is opened here by itself, and its first card must show the same picture as the
    // town used above.
    auto& picker = *engine::sceneRoot().getInChildren<ShopSelectPopWindow>();
    picker.Open();
    expectUntinted(*picker.buttonList[0]->icoImage, "picker");
}

// The shelf is stocked at once; the window opens a frame later, and heads its kinds a frame after that.
TEST_F(TownWindows, TheShopOpensTheFrameAfterItsShelfIsStocked) {
    LayerUI_TownShop& shop = PopWindowMediator::GetTownShopWindowClass();
    shop.open(town(kTempleTown), {}, false);
    // The shop is already stocked here but not yet visible; each wait below lets one frame of a
    // sixtieth of a second pass.
    EXPECT_FALSE(shop.node().activeInTree());
    game->wait(1.0 / 60);
    EXPECT_TRUE(shop.node().activeInTree());
    // The window is open, but its headings are switched on only in the following frame.
    EXPECT_FALSE(shop.LabelGTXW_item->node().activeSelf());
    game->wait(1.0 / 60);
    EXPECT_TRUE(shop.LabelGTXW_item->node().activeSelf());
}

TEST_F(TownWindows, ASoldOutProductKeepsItsBargainBadgeUnderTheCover) {
    std::vector<TownShopProduct> products;
    GameConst_Shop::GenerateProducts(town(kTempleTown), products);
    // The badge is for products on sale or recommended, with the EX ring as the exception. The
    // same rule is applied below to each product on the shelf.
    const auto isBargain = [](const TownShopProduct& product) {
        return (product.IsSale() || product.IsOsusume()) &&
               product.slotRing != ItemGraphicData::SlotRingType::リングEX;
    };
    // If the shelf held no bargain, the badge would never be expected and the test would show
    // nothing.
    ASSERT_TRUE(std::ranges::any_of(products, isBargain));
    // Everything is bought before the shop is opened, so the window starts with all its products
    // sold out.
    for (const TownShopProduct& product : products)
        product.Buy("");

    enter(kTempleTown, {"TownShopDoor"});
    game->until("TownShop");
    const engine::Node& shop = PopWindowMediator::GetTownShopWindowClass().node();
    // The buttons are numbered like the products, so the test relies on the shop stocking the same
    // shelf in the same order as the list made above.
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::string name = "Product" + std::to_string(i);
        const auto* button = shop.find(name)->get<LayerUI_TownShop_ButtonOne>();
        EXPECT_TRUE(button->soldOutRTF->activeInTree()) << name;
        EXPECT_EQ(button->saleRTF->activeInTree(), isBargain(products[i])) << name;
        // The cover also takes the button out of the player's reach, so a sold-out product cannot
        // be clicked again.
        EXPECT_FALSE(drive::View::take().button(name)->reachable) << name;
    }
}

// The headings are written at the shop's first opening; only the Japanese item hint of a later town is added.
TEST_F(TownWindows, TheShopKeepsItsHeadingsFromItsFirstOpening) {
    // The language is set before the first opening, because the headings are written then and
    // kept.
    L::ChangeLocalize(L::E::JA);
    DataVIro38::inst->gameOverTiems.setValue(151);
    const std::vector<MapInfoOne_OPD*> towns = MapSelectMediator::GetTownList();
    const auto first = std::ranges::find_if(towns, [](const auto* t) { return t->GetTownNumber() == 1; });
    const auto later = std::ranges::find_if(towns, [](const auto* t) { return t->GetTownNumber() > 1; });
    // Both iterators are followed below, so a map without such towns has to stop the test here.
    ASSERT_NE(first, towns.end());
    ASSERT_NE(later, towns.end());

    LayerUI_TownShop& shop = PopWindowMediator::GetTownShopWindowClass();
    // Opens the shop, waits until the headings are there, and copies the text before closing. The
    // window is the same object each time, which is how a heading can last from one opening to the
    // next.
    const auto itemHeadingAt = [&](MapInfoOne_OPD& town) {
        shop.open(town, {}, false);
        game->wait(0.5);
        std::string heading = shop.LabelGTXW_item->text();
        shop.BUTTON_close();
        return heading;
    };
    const std::string bare = L::Main("アイテム");
    EXPECT_EQ(itemHeadingAt(**first), bare);
    DataVIro38::inst->gameOverTiems.setValue(0);
    EXPECT_NE(itemHeadingAt(**later), bare);
    const std::string withHint = shop.LabelGTXW_item->text();
    // Back in the first town, whose heading was bare before, the hint is still there: opening the
    // shop does not write the heading anew.
    EXPECT_EQ(itemHeadingAt(**first), withHint);
    EXPECT_EQ(shop.LabelGTXW_skill->text(), L::Main("スキル"));
}

} // namespace
