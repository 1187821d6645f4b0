// The patterns that fly. They move in the fixed step, and hover while the enemy attacks. The digit D makes
// any of them speed up now and then. An unknown pattern only keeps within the field.
#pragma once

#include "battle/enemies/movement/flights.h"
#include "battle/enemies/movement/movement.h"

#include <variant>

class EnemyMoveAir : public EnemyMove {
public:
    void SetInitData(EnemyOneMana& moved, const EnemyData_OnPlayerData& battleAndEnemyData,
                     EnemyOneMana_SrAnime& animation) override;
    bool FUPD(bool atkPouse) override;

    void UpSpeed(float x) override;
    void HitMapSord(int vecMuki) override;
    void NockBack() override;
    bool VecGensui(engine::Vec2& velocity) const override;

private:
    void chooseFlight();
    float eagerness() const;
    void accelerate();
    engine::Vec2 keptInField(engine::Vec2 position) const;

    std::variant<Hovering, BobbingFlight, WanderingFlight, DashingFlight> flight_;
    float speed = 0;
    float speedMaxValue = 0;

    // Acceleration (kasoku): how often it has come, when it next does, and by what factor.
    int moveTypeKasokuTimes = 0;
    float moveTypeKasokuTimer = 0;
    float moveTypeKasokuPower = 1;
};
