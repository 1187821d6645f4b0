// The player-versus-player arena: the hero and his skills on an empty field. It has no opponents, and only
// the developers' control ends it.
#pragma once

#include "battle/modes/battle_mode.h"

class BattleAnimeMana_PVPTougizyouType;

class MainBattleMana_PvPTougizyouType : public BattleMode {
public:
    static inline MainBattleMana_PvPTougizyouType* inst = nullptr;

    MainBattleMana_PvPTougizyouType() { inst = this; }
    ~MainBattleMana_PvPTougizyouType() override { inst = nullptr; }

    void BattleManaInit_ParentAnime();
    void BattleAnimeManaStart() override;
    static void BattleEnd();
    void Debug_Clear() override { BattleEnd(); }

    BattleAnimeMana_PVPTougizyouType* _BattleAnimeMana = nullptr;
};
