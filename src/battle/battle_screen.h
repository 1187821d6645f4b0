// The battle screen: it picks the mode from a node's id, sets the field up for it, and at the end hands over
// to the map. Exactly one mode's node is switched on during a battle.
#pragma once

#include "shell/screens/screen.h"

#include <array>

class BattleMapMana;
class BattleMode;
class MainBattleMana_NormalType;
class MainBattleMana_PvPTougizyouType;
class MainBattleMana_SlimeTougizyouType;

// Tougizyou is the arena.
enum class BattleEndType { NormalBattle_Clear, NormalBattle_GameOver, TougizyouBattle_End };

class BattleSceneMana : public ISceneMana {
public:
    static inline BattleSceneMana* inst = nullptr;

    ~BattleSceneMana() override { inst = nullptr; }

    void init() { inst = this; }
    // The game never opens on a battle.
    void SceneInitAndReInitAndStart() override {}
    void SceneEnd() override;

    // Sets a battle up behind the black of the transition: on a node, or in an arena of TConst's.
    void SceneFeadNow(int MapInfoUID);
    // Starts that battle's opening, once the transition has faded in.
    void startOpeningStaging(int MapInfoUID);
    // Shuts the mode down and returns to the map.
    void BattleEnd(BattleEndType t);

    // Null between battles.
    BattleMode* activeMode() const;

    MainBattleMana_NormalType* _MainBattleMana_NormalType = nullptr;
    MainBattleMana_PvPTougizyouType* _MainBattleMana_PvPTougizyouType = nullptr;
    MainBattleMana_SlimeTougizyouType* _MainBattleMana_SlimeTougizyouType = nullptr;
    BattleMapMana* battleMapMana = nullptr;

private:
    std::array<BattleMode*, 3> modes() const;
    BattleMode& modeFor(int MapInfoUID) const;
    void switchModesOff() const;
    void BattleStart_NormalType(int MapInfoUID) const;
    void BattleStart_SlimeTougizyouType() const;
    void BattleStart_PvPTougizyouType() const;
};

// Its root also carries the screen's InstInitManaInScene.
BattleSceneMana& buildBattleScreen(engine::Node& scene);
