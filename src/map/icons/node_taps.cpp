/*
 * Decides what a tapped node opens. MapSelectButtonON first refuses taps that are barred, then
 * sends warps on their own path, and leaves towns and stages to their windows. A warp into a bonus
 * world waits for a confirmation, while the way back goes at once.
 */
#include "map/icons/node_taps.h"

#include "data/localize.h"
#include "debug/debug_log.h"
#include "map/route/route_map.h"
#include "shell/audio/music.h"
#include "shell/audio/sound_effects.h"
#include "shell/screens/tutorials.h"
#include "shell/windows/pop_windows.h"
#include "town/hub/town_hub.h"
#include "town/preview/stage_preview.h"

namespace {

constexpr float kMusicAfterWarp = 1;

bool isInBonusWorld(const MapInfoOne_OPD& info) {
    return MapRootSystemMana::IsBonusWorld(info.groupOPD->worldType);
}

// The way back starts the map's music before it moves; the way in, after.
void warp(MapInfoOne_OPD& info) {
    const bool isWayBack = isInBonusWorld(info);
    if (isWayBack) AudioMana_BGM::BGM_MapSelect(kMusicAfterWarp);
    MapRootSystemMana::inst->OnWarpStage(info);
    AudioMana_Sound::Sound_System_MapWarp();
    if (!isWayBack) AudioMana_BGM::BGM_MapSelect_Bonus(kMusicAfterWarp);
}

// The callback holds the node by reference and runs when the player agrees, so the node must still
// exist at that time.
void askBeforeWarp(MapInfoOne_OPD& info) {
    const engine::Vec2 size = L::EqualContry(L::E::JA) ? engine::Vec2{660, 550} : engine::Vec2{700, 560};
    PopWindowMediator::StartCommonTitleMesageButton2(
        L::Main("危険"), "<align=\"center\">\n" + L::Main("高難易度ステージです"), L::Button("はい"),
        L::Button("いいえ"), [&info] { warp(info); })
        .OP_SetWH(size.x, size.y);
}

} // namespace

void MapSelectButtonON(MapInfoOne_OPD& info) {
    QDEBUG_LOG(MapSelectSousa(info.ToString()));
    // The stages of a bonus world are played once.
    if (TutorialMana::IsFirstGameOverGetItemEq() || (isInBonusWorld(info) && info.clearTimes() > 0))
        return PopWindowMediator::StartSimpleMesage(L::Main("現在この操作は無効です"));

    if (info.groupOPD->mapBonusType == TENum::MapBonusType::BonusWarp) {
        // A warp that has been used ignores the tap without a message or a click sound.
        if (info.clearTimes() != 0) return;
        return isInBonusWorld(info) ? warp(info) : askBeforeWarp(info);
    }

    if (info.isTown) {
        PopWindowMediator::GetTownWindowClass().open(info);
    } else {
        MapKakuninWindow& preview = PopWindowMediator::GetMapKakuninWindowClass();
        // Opening the preview runs as a task of its own, so the click sound below does not wait
        // for the window to finish.
        engine::spawn(preview, preview.open(info.MapInfoUID()));
    }
    AudioMana_Sound::Sound_System_Click();
}
