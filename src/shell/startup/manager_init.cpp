/*
 * Initialises the managers in a fixed order, with a frame's wait between groups so that the
 * loading screen can keep moving.
 */
#include "shell/startup/manager_init.h"

#include "data/localize_data.h"
#include "online/ads/rewarded_video.h"
#include "online/backend/backend_client.h"
#include "shell/audio/music.h"
#include "shell/audio/sound_effects.h"
#include "shell/camera/battle_camera.h"
#include "shell/screens/fader.h"
#include "shell/startup/explicit_init.h"

using engine::wait::frames;

engine::Task<> OtherInit::Init() {
    // The flag is set before the first wait, so a second call made meanwhile returns at once,
    // without waiting for the first to finish.
    if (std::exchange(isInit, true)) co_return;
    instInitMana_MapSelectScene->InstInit();
    instInitMana_BattleScene->InstInit();
    co_await frames(1);
    gameBattleCamera->InstInit();
    co_await frames(1);
    // Sets the fader's shared instance; no fade can be fed earlier.
    sceneTransitionMana->Init();
    co_await frames(1);
    _AudioMana_BGM->InstInit();
    _AudioMana_Sound->InstInit();
    co_await frames(1);
    _ZandriMana->InstInit();
    co_await frames(1);
    L::Init(LocalizeDataMana::load());
    _ADGameMana->InstInit();
}
