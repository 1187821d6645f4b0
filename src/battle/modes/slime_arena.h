// The slime arena (tougizyou): slimes come without end until the guarded sword breaks, and the score is the
// number killed. The player cannot leave before his best score has reached the ranking.
#pragma once

#include "battle/modes/battle_mode.h"
#include "engine/core/ordered_map.h"
#include "engine/task/task.h"

class BattleAnimeMana_SlimeTougizyouType;
class EnemyMana_SlimeTougizyouType;

class MainBattleMana_SlimeTougizyouType : public DefenceMode {
public:
    static inline MainBattleMana_SlimeTougizyouType* inst = nullptr;

    MainBattleMana_SlimeTougizyouType() { inst = this; }
    ~MainBattleMana_SlimeTougizyouType() override { inst = nullptr; }

    void BattleManaInit_ParentAnime();
    void BattleAnimeManaStart() override;
    void UPD();
    void DeadEnemy_CommonChild(EnemyOneMana& enemy) override;
    void Debug_Clear() override { BattleClear(); }

    // Seconds fought, pauses aside.
    float PlayTime = 0;
    // The colours of the slimes that have appeared; the generator adds them.
    engine::OrderedSet<int> onColorType;

    EnemyMana_SlimeTougizyouType* _EnemyMana = nullptr;
    BattleAnimeMana_SlimeTougizyouType* _BattleAnimeMana = nullptr;

private:
    void onSwordBroken() override { BattleClear(); }

    void BattleClear();
    // Sends the best score, again and again if need be, and then shows the result.
    void SendAndNext();
    engine::Task<> BattleEnd();
};
