/*
 * Opens both arenas through the shared openWithTitle, so the pause and the black curtain lift on
 * the common schedule; the slime arena passes finished rich text, the PVP arena two fixed numbers
 * for the banner to format.
 */
#include "battle/staging/arena_staging.h"

#include "battle/staging/title_banner.h"
#include "data/localize.h"

void BattleAnimeMana_SlimeTougizyouType::BattleAnimeStart() const {
    _BattleAnimeMana_CommonType->openWithTitle([this] {
        _BattleAnimeMana_CommonType->_MapStartTitleAnime->StartTitle(
            "<line-height=80%><cspace=0.1em><size=70%>" + L::Main("闘技場") + "\n<size=65%>" +
            L::Main("スライム"));
    });
}

void BattleAnimeMana_PVPTougizyouType::BattleAnimeStart() const {
    constexpr int kShownLevel = 999;
    constexpr int kShownEnemies = 888;
    _BattleAnimeMana_CommonType->openWithTitle(
        [this] { _BattleAnimeMana_CommonType->_MapStartTitleAnime->StartTitle(kShownLevel, kShownEnemies); });
}
