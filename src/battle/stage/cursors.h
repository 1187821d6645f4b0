// The marks that guide the player: an arrow (yazirusi) at each side of the screen toward the nearest enemy
// beyond it, and two cursors on the places that he has touched.
#pragma once

#include "engine/render/sprite_renderer.h"

class CamrraScriptExt;

class EnemyPosYazirusi_TargetCursor : public engine::Component {
public:
    static inline EnemyPosYazirusi_TargetCursor* inst = nullptr;

    EnemyPosYazirusi_TargetCursor() { inst = this; }
    ~EnemyPosYazirusi_TargetCursor() override { inst = nullptr; }

    // Takes the hero's x, before the enemies are walked.
    void PreSet();
    // The nearest enemies on the right and the left; an x on Config::blackLastKyoukaiLine means none.
    void Set(float rx, float ry, float lx, float ly);

    // Marks where the hero is going, and a touch that waits for his swing to end.
    void Tag1Set(engine::Vec2 pos);
    void Tag2Set(engine::Vec2 pos);

    // Fades the arrows out and freezes them, and frees them again.
    void GameOverYouAnimeON();
    void GameOverYouAnimeOFF();

    // Nothing is left showing from the last battle.
    void onEnable() override;

    float myPosX = 0;

    CamrraScriptExt* camrraScriptExt = nullptr;
    engine::Node* myTF = nullptr;
    engine::SpriteRenderer* enemyYazirusiR_SR = nullptr;
    engine::SpriteRenderer* enemyYazirusiL_SR = nullptr;
    // The second is shown and hidden with setEnabled.
    engine::SpriteRenderer* targetCursor1SR = nullptr;
    engine::SpriteRenderer* targetCursor2SR = nullptr;

private:
    bool onGameOverYouAnime1 = false;
};
