// The staging that every mode shares: the pause, the curtains, and the last frame that the map keeps.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}
enum class BattleEndType;
class BattleMainUI;
class MapSordObj;
class MapStartTitleAnime;

class BattleAnimeMana_CommonType : public engine::Component {
public:
    static inline BattleAnimeMana_CommonType* inst = nullptr;
    // Set until the opening is over, and again once the battle is decided. Whatever should stand still
    // meanwhile tests it itself.
    static inline bool isEnemyAndPlayer_UpdPause = false;

    BattleAnimeMana_CommonType() { inst = this; }
    ~BattleAnimeMana_CommonType() override { inst = nullptr; }

    static bool IsEnemyAndPlayer_UpdPause() { return isEnemyAndPlayer_UpdPause; }
    static void SetEnemyAndPlayer_UpdPause(bool b) { isEnemyAndPlayer_UpdPause = b; }

    // Pauses, draws the black curtain and puts the guarded sword in its place.
    void BattleInit_BattleAnimeMana_Common();
    // Runs `showTitle` in a moment; when the title has been read, lifts the curtain and the pause.
    void openWithTitle(const engine::Action& showTitle);
    // Fades the black curtain away, unless it is already going or gone.
    void liftCurtain(float seconds) const;
    // Hands a still of the field, without the header and the gauge, to the map, and ends the battle.
    void BattleEnd(BattleEndType t);

    BattleMainUI* battleMainUI = nullptr;
    MapSordObj* _MapSordObj = nullptr;
    MapStartTitleAnime* _MapStartTitleAnime = nullptr;
    engine::SpriteRenderer* start_frontBlackSR = nullptr;
    engine::SpriteRenderer* clear_FrontBlackSR = nullptr;
    engine::SpriteRenderer* gameOver_FrontBlackSR = nullptr;

private:
    void showInstruments(bool shown) const;
};

// The base of each mode's own staging.
class BattleAnimeManaExt : public engine::Component {
public:
    virtual void BattleInit() { _BattleAnimeMana_CommonType->BattleInit_BattleAnimeMana_Common(); }

    // Veils the field in white and holds the camera; `ClearAnimeEndFunc` runs when the result may show.
    void StartClaerAnimeStart(const engine::Action& ClearAnimeEndFunc) const;
    // Thins the veil for the map's backdrop.
    void ClearWindowCloseAnimeSet() const;

    BattleAnimeMana_CommonType* _BattleAnimeMana_CommonType = nullptr;
};
