/*
 * Opens and closes a battle, given a map node's id. SceneFeadNow switches on the node of one mode
 * and then runs the matching start routine, which sets up background, camera and boundary lines
 * before it starts the mode itself. The on/off state of the three mode nodes is the record of
 * which mode is running: activeMode reads it back, and BattleEnd refuses to work without one.
 * BattleEnd shuts down the mode, the background and the screen before it starts the transition to
 * the map.
 */
#include "battle/battle_screen.h"

#include "battle/difficulty.h"
#include "battle/field_geometry.h"
#include "battle/modes/normal_battle.h"
#include "battle/modes/pvp_arena.h"
#include "battle/modes/slime_arena.h"
#include "battle/stage/backgrounds.h"
#include "combat/effects/banners/boundary_lines.h"
#include "data/constants.h"
#include "data/enemies/battle_data.h"
#include "data/rules/stage_rules.h"
#include "debug/debug_log.h"
#include "map/map_facade.h"
#include "map/route/node.h"
#include "save/battle_stats.h"
#include "save/play_events.h"
#include "shell/camera/battle_camera.h"
#include "shell/screens/transitions.h"
#include "shell/util/log.h"

namespace {

constexpr int kSlimeArenaBackground = 20;
constexpr float kArenaWidth = 0.98f;
constexpr float kSlimeArenaSwordPlace = 0.35f;
// The camera draws back when enemies come from both sides.
constexpr float kTwoSidedZoom = 1.1f;

void setBoundaries(float width) {
    // The field's limit and the drawn lines take the same width, so what the player sees agrees
    // with where the field ends.
    Config::setKyoukaiLine(width);
    BattleKyoukaiLineMana::SetKyoukaiScaleX(width);
}

} // namespace

void BattleSceneMana::SceneFeadNow(int MapInfoUID) {
    node().setActive(true);
    MapSelectMediator::SetNoOpenCheckMSMSC(node());
    // All modes go off first, so that activeMode can find just the one switched on next.
    switchModesOff();
    modeFor(MapInfoUID).node().setActive(true);

    switch (MapInfoUID) {
    case TConst::Tougizyou_PVP_MapInfoUID: return BattleStart_PvPTougizyouType();
    case TConst::Tougizyou_Slime_MapInfoUID: return BattleStart_SlimeTougizyouType();
    default: return BattleStart_NormalType(MapInfoUID);
    }
}

void BattleSceneMana::startOpeningStaging(int MapInfoUID) {
    modeFor(MapInfoUID).BattleAnimeManaStart();
}

void BattleSceneMana::BattleEnd(BattleEndType t) {
    // SceneEnd has switched the modes off by the time a second call could come, so that call logs
    // an error and starts no second transition.
    if (!activeMode()) return QVRLog::LogError("未設定");
    QDEBUG_LOG(BattleNow("ends as " + std::to_string(static_cast<int>(t))));
    BattleMode::BattleManaEnd();
    battleMapMana->BattleSceneEnd();
    SceneEnd();
    SceneTransitonMana::BattleScene_MapSelectScene_Start(t);
}

void BattleSceneMana::SceneEnd() {
    node().setActive(false);
    switchModesOff();
}

BattleMode* BattleSceneMana::activeMode() const {
    for (BattleMode* mode : modes())
        if (mode->node().activeSelf()) return mode;
    return nullptr;
}

std::array<BattleMode*, 3> BattleSceneMana::modes() const {
    return {_MainBattleMana_NormalType, _MainBattleMana_SlimeTougizyouType, _MainBattleMana_PvPTougizyouType};
}

BattleMode& BattleSceneMana::modeFor(int MapInfoUID) const {
    // An id that is neither arena's counts as a normal battle. The switch in SceneFeadNow makes
    // the same choice, so a new arena id has to go into both.
    if (MapInfoUID == TConst::Tougizyou_PVP_MapInfoUID) return *_MainBattleMana_PvPTougizyouType;
    if (MapInfoUID == TConst::Tougizyou_Slime_MapInfoUID) return *_MainBattleMana_SlimeTougizyouType;
    return *_MainBattleMana_NormalType;
}

void BattleSceneMana::switchModesOff() const {
    for (BattleMode* mode : modes())
        mode->node().setActive(false);
}

void BattleSceneMana::BattleStart_NormalType(int MapInfoUID) const {
    MapInfoOne_OPD& info = *MapSelectMediator::GetInfo(MapInfoUID);
    const int place = info.StageMapObjID1();
    battleMapMana->MapON(place == -1 ? 0 : place, info.StageMapObjID2());

    BattleData_OnPlayerData& battle = BattleDataMana::GetBattleData_EnemyGroupData_OnPlayerData(MapInfoUID);
    const BattleData_DatabaseOne& group = *battle.baseData;
    const bool oneSided = group.EnemyPos == 0 || group.EnemyPos == 1;
    GameBattleCamera::inst->ChangeBattleCameraSize(oneSided ? 1 : kTwoSidedZoom);
    StatBattleDataMana::SetLV(info.GetMapBaseLV(true), info.GetMapBattleLV(), GameDataMana::inst->hpm);
    setBoundaries(group.MapWidth);
    Config::SetMapSordPos_x(GameConst_Stage::MapLV_MapSordPos(info, group.MapSordPos));
    // The mode starts last, when level, boundaries and sword place already hold this battle's
    // values.
    _MainBattleMana_NormalType->BattleManaInit_ParentAnime(battle);

    info.setPlayTimes(info.playTimes() + 1);
    MapSelectMediator::BattleStartData_NormalBattleType();
    PlayDataManaAllMediator::BattleStartData_NormalBattleType(MapInfoUID);
}

void BattleSceneMana::BattleStart_SlimeTougizyouType() const {
    battleMapMana->MapON(kSlimeArenaBackground, 0);
    GameBattleCamera::inst->ChangeBattleCameraSize(1);
    // Base level 0 lies below the measuring limit, so SetDamageW yields 0 here however much the
    // sword suffers. It still counts as a beginner's level: the wind-up factor is 1.25 and the aim
    // adjustment 1.
    StatBattleDataMana::SetLV(0, 0, GameDataMana::inst->hpm);
    setBoundaries(kArenaWidth);
    Config::SetMapSordPos_x(kSlimeArenaSwordPlace);
    _MainBattleMana_SlimeTougizyouType->BattleManaInit_ParentAnime();
}

void BattleSceneMana::BattleStart_PvPTougizyouType() const {
    battleMapMana->MapON(0, 0);
    GameBattleCamera::inst->ChangeBattleCameraSize(1);
    setBoundaries(kArenaWidth);
    _MainBattleMana_PvPTougizyouType->BattleManaInit_ParentAnime();
}
