// The sword in the ground that the enemies attack. It shows its hit points, which the battle mode keeps,
// flashes when hit, and holds the protection (mukou) that blocks hits: a timer and at most one charge.
#pragma once

#include "engine/render/sprite_renderer.h"

// The bar under the sword. Ratios are of the full hit points.
class MapSordGauge : public engine::Component {
public:
    // At once, and gliding.
    void init(double hpWariai);
    void set(double hpWariai);

    engine::Node* gaugeTF = nullptr;
};

class MapSordObj : public engine::Component {
public:
    // Where the upper piece lies on the lower one while the sword is whole.
    static inline const engine::Vec2 kUpperPieceRest{26.27f, 19.17f};

    // Makes it whole for a new battle, with the opening protection that the hero's stats grant.
    void init(double hpWariai);
    // Shows a hit that left that share of the hit points.
    void HIT(float hpWariai);
    void UPD();

    // Adds charges, each of which blocks one hit.
    void MapSordDamageMukou(int mukouPlus);
    // Blocks every hit for that many seconds.
    void MapSordDamageMukouTimer(float timer);
    // Whether a hit would be blocked now.
    bool IsMukou() const { return mapSordDamageMukouTimes > 0 || mapSordDamageMukouTimer > 0; }
    // Pays for a blocked hit.
    void DamageOnMukou();

    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* shieldSR = nullptr;
    MapSordGauge* mapSordGauge = nullptr;

    // What the game-over staging breaks apart (bunretu): the crack, the pieces' parent, the lower piece and
    // the upper one. They start transparent; the crack's node and the parent start switched off.
    engine::SpriteRenderer* GameOverEnsyutuYou_MapSordBunretuSR = nullptr;
    engine::Node* GameOverEnsyutuYou_MapSordBunretu1Obj = nullptr;
    engine::SpriteRenderer* GameOverEnsyutuYou_MapSordBunretu1SR = nullptr;
    engine::SpriteRenderer* GameOverEnsyutuYou_MapSordBunretu2SR = nullptr;
    engine::Node* GameOverEnsyutuYou_MapSordBunretu2TF = nullptr;

private:
    enum class Flash { Darkening, Recovering, Idle };

    // Raises the shield, and lowers it.
    void MukouStart();
    void lowerShield();
    void stepFlash();

    float mapSordDamageMukouTimer = 0;
    int mapSordDamageMukouTimes = 0;
    bool shieldIsUp_ = false;
    float hitTime = 0;
    Flash hitAnimeType = Flash::Idle;
};
