// The staging of a normal battle: its opening, after a tutorial or a bonus quest's intro if it has one, and
// the game over, in which the guarded sword breaks in two.
#pragma once

#include "battle/staging/common_staging.h"
#include "engine/tween/tween.h"

class BattleStartBonusEffect;
class MainBattleMana_NormalType;
class WarningTextAnime;

class BattleAnimeMana_NormalType : public BattleAnimeManaExt {
public:
    void BattleInit() override;
    // `fast` is false when the tutorial calls it again.
    void BattleAnimeStart(bool fast);

    // Undoes what a game over has left showing.
    void GameOverAnimeInit() const;
    // Plays the game over and then ends the battle.
    void GameOverAnimeStart();

    MainBattleMana_NormalType* _MainBattleMana = nullptr;
    WarningTextAnime* warningTextAnime = nullptr;
    BattleStartBonusEffect* _BattleStartBonusEffect = nullptr;

private:
    void StartTitle() const;
    void darkenAroundSword(engine::Sequence sequence) const;
    void breakSword(engine::Sequence sequence) const;

    engine::Sequence gameOverSequence;
};
