/*
 * Offers the towns in the saved history as cards and opens the chosen one in the town hub. A card
 * and a history entry share one index, so the card at place 2 stands for entry 2 even when entry 1
 * names no town any more. Both drawing and choosing go through visitedTown, which looks the entry
 * up afresh.
 */
#include "town/hub/town_picker.h"

#include "engine/tween/tween.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/second_record.h"
#include "shell/audio/sound_effects.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"
#include "town/hub/town_hub.h"
#include "town/town_look.h"

#include <algorithm>

namespace {

// A pressed card grows from its resting scale of 0.9 to 1.0.
constexpr float kSwell = 0.1f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;

const std::vector<int>& history() {
    return DataVIro59::inst->shopHistoryList.value_ChangeNOT();
}

// Does nothing when the entry no longer leads to a town.
void revisit(std::size_t index) {
    if (MapInfoOne_OPD* town = ShopSelectPopWindow::visitedTown(index))
        PopWindowMediator::GetTownWindowClass().open(*town);
}

} // namespace

// Three things can fail: the index may lie past the end of the history, the map may have no such
// node, or the node may no longer be a town. Callers get null for each.
MapInfoOne_OPD* ShopSelectPopWindow::visitedTown(std::size_t index) {
    MapInfoOne_OPD* node = index < history().size() ? MapSelectMediator::GetInfo(history()[index]) : nullptr;
    return node && node->isTown ? node : nullptr;
}

void ShopSelectPopWindow_IcoOne::ReInit(const MapInfoOne_OPD& info) {
    town_look::showFacilities(buildIcoImageA, info);
    town_look::showIcon(*icoImage, info);
    labelGTX->setText(town_look::levelText(info));
}

void ShopSelectPopWindow_IcoOne::setPressed(bool pressed) {
    // A running animation is stopped first, or a quick release would leave two of them pulling at
    // the same scale.
    engine::tween::kill(node());
    if (pressed) {
        engine::tween::scale(node(), defaultAnimeScale + kSwell, kSwellSeconds)
            .ease(engine::Ease::OutElastic);
    } else {
        engine::tween::scale(node(), defaultAnimeScale, kSettleSeconds).ease(engine::Ease::InOutBack);
    }
}

void ShopSelectPopWindow::BUTTON_Open() {
    if (!MapSelectMediator::IsMSMC_OK()) return;
    AudioMana_Sound::Sound_System_Click();
    // Entries are counted as they are saved. An empty history also opens the window, with no cards
    // in it.
    history().size() == 1 ? revisit(0) : Open();
}

void ShopSelectPopWindow::Open() {
    std::size_t cardsAcross = 0;
    for (std::size_t i = 0; i < kTowns; ++i) {
        const MapInfoOne_OPD* town = visitedTown(i);
        buttonList[i]->node().setActive(town != nullptr);
        if (!town) continue;
        buttonList[i]->ReInit(*town);
        // Holds the last place in use, not the number of cards: with towns at places 0 and 2 it
        // ends as 3.
        cardsAcross = i + 1;
    }
    OpenBase([this] { BUTTON_close(); });
    fitTo(cardsAcross);
}

// A town that has gone keeps its gap before those after it. The title has its own room on both sides.
void ShopSelectPopWindow::fitTo(std::size_t cardsAcross) {
    constexpr float kBesideCards = 15;
    constexpr float kBesideTitle = 16;
    // Raising the count to at least 1 keeps the unsigned subtraction from wrapping round when
    // there are no cards. Three cards give 170 * 2 = 340.
    const float lastCard = kCardStep * static_cast<float>(std::max<std::size_t>(cardsAcross, 1) - 1);
    const engine::Node& card = buttonList[0]->node();
    const float cards =
        cardsAcross == 0
            ? 0
            : lastCard + card.size().x * ShopSelectPopWindow_IcoOne::defaultAnimeScale + 2 * kBesideCards;
    const float width = windowRTF->size().x;
    // The two differences are the margins that the window has around its contents, so adding them
    // to the wanted content width gives the window width. This relies on the card area and the
    // title stretching with the window.
    const float aroundCards = width - cardRow->parent()->size().x;
    const float aroundTitle = width - LabelGTXW_title->node().size().x;
    windowRTF->setSizeDelta(
        {std::max(cards + aroundCards, LabelGTXW_title->preferredWidth() + 2 * kBesideTitle + aroundTitle),
         windowRTF->size().y});
    // Moves the row back by half its span, so that three cards shift by -170 and the middle one
    // lands where a single card would stand.
    cardRow->setAnchoredPosition({-lastCard / 2, cardRow->anchoredPosition().y});
}

void ShopSelectPopWindow::IcoOn(std::size_t buttonID) {
    revisit(buttonID);
    BUTTON_close();
}

void ShopSelectPopWindow::BUTTON_close() {
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    AudioMana_Sound::Sound_System_Click();
    node().setActive(false);
}
