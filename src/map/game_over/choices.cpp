/*
 * Runs the choices at the end of a lost run: spending coins in the last town's shop, giving
 * experience to an item, and going on to the start level. GameOverReInit hides everything and sets
 * the buttons from the save, show fades the labels in ahead of the buttons, and onFrame keeps the
 * labels current. The shop, item and next buttons go through press, which refuses them until the
 * fade is far enough along. BUTTON_Next can hold the player back with a message before it opens
 * the start level.
 */
#include "map/game_over/choices.h"

#include "data/items/item.h"
#include "data/items/item_catalog.h"
#include "data/items/item_ids.h"
#include "data/localize.h"
#include "data/rules/shop_rules.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "hero/experience/game_over_panel.h"
#include "map/game_over/start_level.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/second_record.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/shop/shop_window.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tween = engine::tween;

namespace {

constexpr float kLeastAlphaToPress = 0.8f;
constexpr int kFirstTown = 3;
// A player who has had neither is not let past a shop that recommends one.
constexpr std::array kFirstPurchases{ItemIDC::力の石, ItemIDC::見習い勇者のマントp1};

const std::vector<int>& shopHistory() {
    return DataVIro59::inst->shopHistoryList.value_ChangeNOT();
}

// Null when the history is empty, when its first entry has no map info, or when that entry is not
// a town.
MapInfoOne_OPD* latestTown() {
    MapInfoOne_OPD* node =
        shopHistory().empty() ? nullptr : MapSelectMediator::GetInfo(shopHistory().front());
    return node && node->isTown ? node : nullptr;
}

// True only if neither of the first purchases was ever obtained and the latest town offers one of
// them that is recommended and passes IsCoin at its sale price.
bool canMakeFirstPurchase() {
    const auto wasObtained = [](int id) { return ItemDataMana::inst->haveItem.IsGetHave(id); };
    const MapInfoOne_OPD* town = latestTown();
    if (!town || std::ranges::any_of(kFirstPurchases, wasObtained)) return false;

    std::vector<TownShopProduct> products;
    GameConst_Shop::GenerateProducts(*town, products);
    return std::ranges::any_of(products, [](const TownShopProduct& product) {
        return product.item && std::ranges::count(kFirstPurchases, product.item->ItemID) > 0 &&
               product.isOsusume && DataVI38W::IsCoin(product.costAfterSale);
    });
}

// The button stays in view at half strength. Its node must already have a Group, which the layout
// adds.
void setAvailable(ButtonW& button, bool available) {
    button.node().get<engine::Group>()->alpha = available ? 1 : 0.5f;
    available ? button.onTuch() : button.offTuch();
}

// The node is active from the start, even while a delay added by the caller still runs, so being
// active does not mean being visible.
engine::Tween fadeIn(engine::Group& group, float seconds) {
    group.node().setActive(true);
    group.alpha = 0;
    return tween::fade(group, 1, seconds);
}

// Rounded down, so 12.9 is shown as 12 and no coin is promised that is not there.
std::string coins(double amount) {
    return L::IcoCoin(0) + engine::toFixedText(std::floor(amount), 0);
}

} // namespace

void GameOverChoices::GameOverReInit() {
    hide();
    _GameOver_FirstLVChange->node().setActive(false);
    _GameOver_Upgrade->GameOverReInit();

    const GameDataMana& stats = *GameDataMana::inst;
    setAvailable(*shopYesButtonW, !shopHistory().empty());
    setAvailable(*goldButtonW, stats.isGoldCrystalHave);
    setAvailable(*kage1ButtonW, stats.isKageKen1);

    // The swords are numbered only when there are two; the crystal takes the second one's place when it is
    // missing.
    kage2ButtonW->node().setActive(stats.isKageKen2);
    kage1ButtonW->buttonTextGTX->node().setActive(stats.isKageKen2);
    // Without the second sword the crystal stands at 0, the place of the hidden button; with it,
    // at 202, one step further right.
    goldButtonW->node().setAnchoredPosition({stats.isKageKen2 ? kTargetSpacing : 0, 0});
}

void GameOverChoices::hide() const {
    buttonMatomeCG->node().setActive(false);
    buttonStrMatomeCG->node().setActive(false);
}

// Slowly, the buttons are full after 1.5 + 0.75 = 2.25 seconds, otherwise after 0.2 + 0.6 = 0.8.
void GameOverChoices::show(bool slowly) {
    const float seconds = slowly ? 0.75f : 0.6f;
    fadeIn(*buttonStrMatomeCG, seconds);
    fadeIn(*buttonMatomeCG, seconds).delay(slowly ? 1.5f : 0.2f);
}

// Both amounts are read anew each frame, so a purchase or a gift of experience shows without any
// call from the shop or the experience panel.
void GameOverChoices::onFrame() {
    if (!buttonStrMatomeCG->node().activeSelf()) return;
    leftCoinGTXW->setText(L::Main("コインが残っています") + "\n" + coins(DataVIro38::inst->coin()));
    itemExpGTXW->setText(L::Main("アイテムEXPを獲得しました") + "\nEXP " +
                         OthEXPMana::GetEXPStr(_GameOver_Upgrade->leftEXP()));
}

// The alpha counts as well as the active flag, because the group is active but unseen during its
// delay.
bool GameOverChoices::takesInput() const {
    return buttonMatomeCG->node().activeSelf() && buttonMatomeCG->alpha >= kLeastAlphaToPress;
}

// The click sounds even when the press is refused.
bool GameOverChoices::press() const {
    AudioMana_Sound::Sound_System_Click();
    return takesInput();
}

// Passes all that is left as one amount; there is no splitting between items here.
void GameOverChoices::giveExperience(DataVI38W::ItemEXPType target) const {
    if (press()) _GameOver_Upgrade->OpenAndPlusEXP(target, _GameOver_Upgrade->leftEXP());
}

// The same figure appears twice, as coins and as EXP. The sentence that explains it is added only
// in Japanese and English, and the box is made larger to hold it.
void GameOverChoices::BUTTON_ExpSetumei() const {
    AudioMana_Sound::Sound_System_Click();
    const double earned = _GameOver_Upgrade->tempEXP();
    const bool explains = L::EqualContry(L::E::JA, L::E::EN);
    std::string text = L::Main("合計") + coins(earned) + "\n\nEXP " + OthEXPMana::GetEXPStr(earned);
    if (explains) text += "<size=40%>\n\n<size=80%>" + L::Main("合計獲得コインの一部がEXPになります");
    CommonPopWindow& box = PopWindowMediator::StartCommonTitleMesageTap("", text);
    box.mainText->style.align = engine::Align::Center;
    box.mainText->style.verticalAlign = engine::VerticalAlign::Middle;
    box.OP_SetWH(explains ? 600 : 500, explains ? 440 : 360).OP_AllTextOK();
}

void GameOverChoices::BUTTON_Shop() const {
    if (!press() || shopHistory().empty()) return;
    MapInfoOne_OPD* town = latestTown();
    // Reached when the history has entries but the first of them gives no town.
    if (!town) town = MapSelectMediator::GetInfo(kFirstTown);
    if (town) PopWindowMediator::GetTownShopWindowClass().open(*town, nullptr, true);
}

void GameOverChoices::BUTTON_Next() {
    if (!press()) return;
    // Leftover experience stops only a player who owns the first shadow sword. It is checked
    // before the shop, so only one message opens at a time.
    if (GameDataMana::inst->isKageKen1 && !_GameOver_Upgrade->IsComp())
        return PopWindowMediator::StartSimpleMesage(L::Main("EXPが残っています"));
    if (canMakeFirstPurchase())
        return PopWindowMediator::StartSimpleMesage(L::Main("購可なオススメアイテムがあり"));
    hide();
    _GameOver_FirstLVChange->Open();
}
