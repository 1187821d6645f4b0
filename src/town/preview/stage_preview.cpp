/*
 * Runs the stage preview: composes the battle behind a map node, shows its description, boxes,
 * first-clear bonuses and fog, and starts it on request. open() stores the node's id and fills the
 * window before showing it. The start, item and box-point buttons work from that stored id, so
 * open() must have run first. Composing can fail, so both callers of composeBattle() handle null,
 * and BUTTON_ItemKakunin() catches its exception as well.
 */
#include "town/preview/stage_preview.h"

#include "data/enemies/battle_data.h"
#include "data/rules/reward_rules.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "map/map_facade.h"
#include "map/route/definitions.h"
#include "map/route/node.h"
#include "online/app_version.h"
#include "online/backend/backend_client.h"
#include "online/player_ids.h"
#include "save/player_state.h"
#include "shell/audio/sound_effects.h"
#include "shell/util/log.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_windows.h"
#include "town/preview/box_points_window.h"
#include "town/preview/fog_panel.h"
#include "town/preview/notices.h"
#include "town/preview/obtainable_items.h"
#include "town/preview/stage_text.h"

#include <exception>

namespace {

constexpr float kPopSeconds = 0.1f;

// Fixes the box's content to find out; the battle's end draws the same from the node's seed.
bool isSureToHoldItem(GetBattleReward& box, int MapInfoUID) {
    if (!box.IsItemKakurituTrue(MapInfoUID)) return false;
    GameConst_Item::SetBoxInItem(box, MapInfoUID, nullptr);
    return box.kakuteiItem && !box.kakuteiItem->isSkill;
}

} // namespace

engine::Task<> MapKakuninWindow::open(int MapInfoUID) {
    MapInfoUID_ = MapInfoUID;
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    const BattleData_OnPlayerData* battle = composeBattle("open");
    if (!battle) co_return;
    co_await engine::wait::frames(1);

    const MapInfoOne_OPD& info = *MapSelectMediator::GetInfo(MapInfoUID);
    fill(info, *battle);
    // When a notice is due it receives show() as its callback and the rest is skipped, so on that
    // path the description is neither hidden nor delayed.
    if (showStageNotice(info, [this] { show(); })) co_return;

    // Hidden before show() and brought back kPopSeconds after it. Without the last step of this
    // task the stage would stay without its description.
    animeEndShowObj1->setActive(false);
    ZandriMana::GetTitleData();
    co_await engine::wait::frames(1);
    show();
    SystemDataInit::CheckVerUpd(true);
    co_await engine::wait::seconds(kPopSeconds);
    animeEndShowObj1->setActive(true);
}

// Has three outcomes: a pointer to data that BattleDataMana keeps, null when the first attempt
// throws and the second does not, or the second attempt's exception when both fail.
const BattleData_OnPlayerData* MapKakuninWindow::composeBattle(std::string_view caller) const {
    try {
        return &BattleDataMana::GetBattleData_EnemyGroupData_OnPlayerData(MapInfoUID_);
    } catch (const std::exception&) {
        // The node itself may be what cannot be found, so the report writes -1 for it instead of
        // reading through null.
        const MapInfoOne_OPD* info = MapSelectMediator::GetInfo(MapInfoUID_);
        engine::log::setEnabled(true);
        QVRLog::LogError("エラー:MapKakuninWindow." + std::string(caller) +
                         " GetOneMapIntID:" + engine::toText(info ? info->GetOneMapIntID() : -1) +
                         " MapInfoUID:" + engine::toText(MapInfoUID_) +
                         " PUID:" + PlayerIDMana::GetZandriUID());
        // Composed once more for the log: a fault that recurs ends the task with its own error.
        BattleDataMana::GetBattleData_EnemyGroupData_OnPlayerData(MapInfoUID_);
        QVRLog::Log("mapData:BattleData_OnPlayerData");
        return nullptr;
    }
}

void MapKakuninWindow::fill(const MapInfoOne_OPD& info, const BattleData_OnPlayerData& battle) {
    icoImage->color = info.mapDO->icoColor;
    // One sprite serves both images, but the front one alone takes the stage's colour.
    icoImage->sprite = icoBackImage->sprite = info.mapDO->icoSp();
    setumeiText->setText(describeStage(info, battle));

    for (std::size_t i = 0; i < info.GetFirstBounus().size(); ++i)
        firstClearBunusSlotList[i].ON_FirstClearBunus();
    fillBoxes(battle);

    // One of the two calls is made for each stage, so the fog's state from the stage before does
    // not linger.
    MapKakunin_Kiri::covers(info) ? mapselectKiri->KiriOn(info) : mapselectKiri->KiriOff(info);
}

void MapKakuninWindow::fillBoxes(const BattleData_OnPlayerData& battle) {
    std::size_t cell = 0;
    for (GetBattleReward* box : battle.getBattleRewardList) {
        // The battle is const but its boxes are not: this call may fix a box's item, and it comes
        // before the box's picture and chance are read for the cell.
        const bool holdsItem = isSureToHoldItem(*box, MapInfoUID_);
        slotList[cell++].ON(box->GetSP(), box->displayKakuritu_s, box->TreasureBoxLV, holdsItem,
                            DataVI38W::IsGetMapItemNum(MapInfoUID_, box->mapItemNum));
    }
}

void MapKakuninWindow::show() {
    OpenBase([this] { BUTTON_close(); });
}

void MapKakuninWindow::Close() {
    node().setActive(false);
    slotList.switchOff();
    firstClearBunusSlotList.switchOff();
}

void MapKakuninWindow::BUTTON_start() {
    Close();
    MapSelectMediator::MapStart(MapInfoUID_);
    AudioMana_Sound::Sound_System_Click();
}

void MapKakuninWindow::BUTTON_close() {
    AndroidEscapeFunc::RemoveEscapeFunc(node());
    Close();
    AudioMana_Sound::Sound_System_Click();
}

void MapKakuninWindow::BUTTON_ItemKakunin() {
    const BattleData_OnPlayerData* battle = nullptr;
    try {
        battle = composeBattle("BUTTON_ItemKakunin");
    } catch (const std::exception& fault) {
        // A button has no task to end: the fault is logged, and the window stays as it is.
        QVRLog::LogError(fault.what());
        return;
    }
    if (!battle) return;
    // Close() is not called here, so the preview stays open behind the item window.
    PopWindowMana::GetMapKakuninItemKanouWindowClass().Open(*MapSelectMediator::GetInfo(MapInfoUID_),
                                                            *battle);
    AudioMana_Sound::Sound_System_Click();
}

void MapKakuninWindow::BUTTON_AddKakuteiItemBox() {
    _ItemKakuteiBoxCostSkillWindow->Open(MapInfoUID_);
}

void MapKakuninWindow::BUTTON_Debug_Tougizyou_Slime() {
    Close();
    MapSelectMediator::TougizyouStart_Slime();
}

void MapKakuninWindow::BUTTON_Debug_Tougizyou_PVP() {
    Close();
    MapSelectMediator::TougizyouStart_PVP();
}
