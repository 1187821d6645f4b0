// The battle's header, which counts enemies, boxes and coins, and the way to the two result windows.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Group;
}
class GlyphTextCvsW;
class SlimeTougizyouTypeClearUI;
class StageClearUI;

class BattleMainUI : public engine::Component {
public:
    void BattleInit_NormalType() const { BattleInit(true); }
    // The arena has no boxes and no coins.
    void BattleInit_TougizyouType() const { BattleInit(false); }

    void setEnemyTimes(int t) const;
    void setItemTimes(int t) const;
    void SetCoin(int t) const;

    // Fades out the header and all else on its canvas, which the field's curtain cannot cover.
    void GameOverAnimeStart() const;
    // Undoes that.
    void reveal() const;

    // Each counter's parent is its background.
    GlyphTextCvsW* leftEnemyTimesText = nullptr;
    GlyphTextCvsW* getItemTimesText = nullptr;
    GlyphTextCvsW* getCoinText = nullptr;
    engine::Group* topUICG = nullptr;
    StageClearUI* stageClearUI = nullptr;
    SlimeTougizyouTypeClearUI* _SlimeTougizyouTypeClearUI = nullptr;

private:
    void BattleInit(bool withLoot) const;
};
