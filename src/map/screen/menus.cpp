/*
 * Writes the header's values and decides when the shop and status buttons show.
 * MapSelectSceneStart hides both buttons, and MenuButton_BackAnime_Start shows them later, the
 * shop only if the save's list of visited towns has an entry. After a won battle, the end of that
 * slide also releases the lock under which the screen was started. onFrame drives the rest: the
 * delayed look for a new item, the mark's shaking, and the time in which presses of the flag
 * button count as one series.
 */
#include "map/screen/menus.h"

#include "data/items/item_catalog.h"
#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "map/map_facade.h"
#include "map/route/route_map.h"
#include "map/screen/entry_events.h"
#include "save/battle_stats.h"
#include "save/main_record.h"
#include "save/player_state.h"
#include "save/save_scheduler.h"
#include "save/second_record.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/colors.h"
#include "shell/util/number_chars.h"
#include "shell/widgets/button.h"
#include "shell/widgets/text_label.h"

#include <fmt/core.h>

using engine::Node;
namespace tween = engine::tween;

namespace {

constexpr float kSlideDistance = 200;
constexpr float kSlideSeconds = 0.5f;
constexpr float kShakeEverySeconds = 2.7f;
constexpr float kQuickPressSeconds = 1.8f;

constexpr double kCriticalHP = 0.15;
constexpr double kLowHP = 0.3;

// Every run's first town, and the node whose clear opens it.
constexpr int kFirstTown = 3;
constexpr int kNodeBeforeFirstTown = 2;

// Both limits are inclusive. The critical one is tested first, since a share below it is below the
// low one too: 0.1 gives the first colour, 0.2 the second and 0.5 the normal one.
engine::Color hpColor(double share) {
    if (share <= kCriticalHP) return QVRColor::cFF6262FF;
    return share <= kLowHP ? QVRColor::cFB9E3FFF : QVRColor::c111;
}

bool hasVisitedTown() {
    return !DataVIro59::inst->shopHistoryList.value_ChangeNOT().empty();
}

// Enters the first town in the list as soon as the node before it is cleared. A list that already
// has an entry is left alone, so calling this at each start adds no duplicate.
void rememberFirstTown() {
    const MapInfoOne_OPD* gate = MapSelectMediator::GetInfo(kNodeBeforeFirstTown);
    if (hasVisitedTown() || !gate || gate->clearTimes() <= 0) return;
    DataVIro59::inst->shopHistoryList.value_ChangeON().push_back(kFirstTown);
    DataVIroSaveMana::DataSave59();
}

// A button rests in the middle of its parent.
engine::Tween slideIn(Node& button, float from) {
    // Ends a slide that is still under way, so that two don't move the button at once.
    tween::kill(button);
    button.setPosition({from, 0});
    return tween::moveX(button, 0, kSlideSeconds).ease(engine::Ease::OutCirc);
}

void shake(Node& mark) {
    tween::complete(mark);
    // Each shake starts from the rest angle, so that what is left of an earlier one cannot add up.
    mark.setRotation(MapSelectUIMana::kNewItemMarkDegrees);
    tween::punchRotation(mark, 18, 2.3f, 5, 1);
    mark.setScale({1.98f, 1.8f});
    tween::scale(mark, {1.1f, 1}, 0.35f).ease(engine::Ease::OutQuad);
}

} // namespace

void MapSelectUIMana::InfoInit_HPNum_CoinNum_BestStage_BattleTimes() const {
    for (GlyphTextCvsW* text : {hpText, coinText, crystalText, bestStageText, battleTimesGTX})
        text->setText("");
}

void MapSelectUIMana::InfoUPD_BestStage_BattleTimes() const {
    bestStageText->setText(fmt::format("{}<size=10%> </size><size=75%>{}</size>",
                                       MapSelectMediator::GetMaxLVClearMapLV(), L::Main("LV")));
    // A replay raises the battle level like three first plays.
    const MapSelectPlayDataMana totals = MapRootSystemMana::totals();
    // With 10 plays, 7 of them first ones, 3 are replays and the penalty is 2 * 3 = 6. The text
    // reads 10 and a smaller +6, together 16, which is 7 + 3 * 3.
    const int penalty = 2 * (totals.allPlayTimes - totals.oneStageTimes);
    battleTimesGTX->setText(penalty > 0 ? fmt::format("{}<size=80%>+{}", totals.allPlayTimes, penalty)
                                        : std::to_string(totals.allPlayTimes));
}

void MapSelectUIMana::InfoUPD_HPNum_CoinNum() {
    const DataVIro38& record = *DataVIro38::inst;
    // The record holds the hit points as a share of the maximum: 0.5 with a maximum of 200 shows
    // 100 of 200.
    const double share = record.hp_s.value();
    hpText->setText(DataVI38W::HPHPMStr(share * GameDataMana::inst->hpm, GameDataMana::inst->hpm));
    hpText->color = hpColor(share);
    coinText->setText(QVRExt::GetCharA_Num(record.coin()));
    crystalText->setText(QVRExt::GetCharA_Num(record.crystal()));
    NewItemIcoCheck();
}

void MapSelectUIMana::MapSelectSceneStart(MapSelectSceneStartType startType) {
    _MapSelectUIFrontFilterMana.ReInit(startType);
    ButtonW_LabelGTXW_StatButton->node().setActive(false);
    ButtonW_LabelGTXW_ShopButton->node().setActive(false);
    // Must come before MenuButton_BackAnime_Start, which reads the list to decide on the shop
    // button.
    rememberFirstTown();
}

// With isInit the buttons simply appear, and no lock is released here. The release hangs on the
// status button's slide, because that button is shown in either case while the shop may stay
// hidden.
void MapSelectUIMana::MenuButton_BackAnime_Start(bool isInit, MapSelectSceneStartType startType) {
    Node& menu = ButtonW_LabelGTXW_StatButton->node();
    Node& shop = ButtonW_LabelGTXW_ShopButton->node();
    menu.setActive(true);
    shop.setActive(hasVisitedTown());
    if (isInit) return;
    slideIn(shop, -kSlideDistance);
    const engine::Tween slide = slideIn(menu, kSlideDistance);
    if (startType == MapSelectSceneStartType::戦闘クリアーから開始)
        slide.onComplete([] { MapSelectMediator::SetAvailableMSMSC_True(MapSelectAllEventMana::kOwnLock); });
}

// The first press passes 0, the next 1. Each press restarts the time: presses at 0, 1 and 2
// seconds pass 0, 1 and 2, but one at 4 seconds passes 0 again, since more than 1.8 have gone by.
void MapSelectUIMana::BUTTON_MapTopMove() {
    if (!MapSelectMediator::IsMSMC_OK()) return;
    mapTopMoveNumTimer = 0;
    MapRootSystemMana::inst->MapTopMove(mapTopMoveNum++);
    AudioMana_Sound::Sound_System_Click();
}

void MapSelectUIMana::onFrame() {
    updateNewItemMark();
    mapTopMoveNumTimer += engine::deltaTime();
    if (mapTopMoveNumTimer >= kQuickPressSeconds) {
        mapTopMoveNumTimer = 0;
        mapTopMoveNum = 0;
    }
    // Buttons that have been faded out must not take the game over's taps.
    for (engine::Group* menu : {utigawaMenuCG, sotogawaMenuCG})
        menu->blocksTouches = menu->alpha > 0;
}

void MapSelectUIMana::updateNewItemMark() {
    // The count stops at 0, so a request gives one check. A new request before then starts the
    // count again, and several changes in a row share one look.
    if (isNextFrameNewItemIcoCheck > 0 && --isNextFrameNewItemIcoCheck == 0)
        newItemMark->setActive(ItemDataMana::inst->IsEmptySlotAndNewItem());
    if (!newItemMark->activeSelf()) return;
    NewItemAnimeTime += engine::deltaTime();
    if (NewItemAnimeTime < kShakeEverySeconds) return;
    NewItemAnimeTime = 0;
    shake(*newItemMark);
}
