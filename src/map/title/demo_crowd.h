// The enemies of the title's demo: silhouettes that wander, hop or flutter until a sword blows them away.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "shell/loop/pools.h"

#include <span>

class ShadowOne;

// One of them.
class TitleEneOneMana : public engine::Component {
public:
    enum class MoveType { Hopper, Flyer };

    void setEnemy(const engine::Sprite& sp2, int addSortOrder, MoveType type, float scale);
    // True once it has faded away.
    bool UPD(float dt);
    // Blows it `flyX` aside and `power` high. Only the first blow counts.
    void deadForce(float flyX, float power);
    bool isBlownAway() const { return deadOn; }
    // Removes it at once.
    void objOFF();

    void onFixedStep() override;
    void onAfterFrame() override;

    engine::SpriteRenderer* sr = nullptr;
    ShadowOne* shadow = nullptr;

private:
    void move(float seconds);
    void hop(float seconds, float side);
    void sway(float seconds);
    bool fadeAway(float dt);

    MoveType moveType = MoveType::Hopper;
    float targetX = 0;
    float time = 0; // since its last move
    // The hop's clock, period and strength.
    float moveJumpTime = 0;
    float moveJumpTimeM = 0;
    float moveJumpPower = 0;
    // The phase of its sway (hurahura), and the time since that last moved.
    float animeHuraHuraTime = 0;
    float animeHuraHuraTimeInterval = 0;
    float moveTypeFloat1 = 0; // the phase of a flyer's bobbing
    float airTime = 0;
    bool deadOn = false;
    float deadColortime = 0; // since the blow
};

// All of them.
class TitleEnemyMana : public engine::Component {
public:
    using MoveType = TitleEneOneMana::MoveType;

    // Scatters the first crowd over the field.
    void addInitEne();
    // Throws one out of the hole, to the side `muki`.
    void addInitEneHole(int muki);
    TitleEneOneMana& addEne(engine::Vec2 place, std::size_t spID, int addSortOrder, MoveType moveType,
                            float scale);
    void removeAll();
    const std::vector<TitleEneOneMana*>& getEnemy() const { return enemyList; }

    void UPD(float dt);
    // Blows away those within a tall ellipse round that centre (tyusin).
    void meteoSordHit(float tyusin_x, float tyusin_y, float hitRange);
    // Blows them all away (huttobi), the harder the nearer they are.
    void EneHuttobi(engine::Vec2 center);

    Template<TitleEneOneMana> PEne;
    std::span<const engine::Sprite* const> testSp;

private:
    std::vector<TitleEneOneMana*> enemyList;
};
