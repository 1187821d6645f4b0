// The slime arena's (tougizyou) endless bursts of slimes, each made from its serial number.
#pragma once

#include "data/enemies/enemy_instance.h"
#include "engine/scene/component.h"

#include <array>
#include <unordered_map>
#include <vector>

class EnemyMana_CommonType;
class EnemyOneMana;
class MainBattleMana_SlimeTougizyouType;

class EnemyMana_SlimeTougizyouType : public engine::Component {
public:
    static inline EnemyMana_SlimeTougizyouType* inst = nullptr;

    // By colour type. Slimes come in the first six.
    static constexpr std::array colorList{
        engine::Color::rgb(0x326CAE), engine::Color::rgb(0x3A8029), engine::Color::rgb(0x8E3240),
        engine::Color::rgb(0x8E8941), engine::Color::rgb(0x3A8198), engine::Color::rgb(0x7E3B9D),
        engine::Color::rgb(0x375FA9), engine::Color::rgb(0x007E58), engine::Color::rgb(0x7B0D29),
        engine::Color::rgb(0x937E30), engine::Color::rgb(0x2D8A9C), engine::Color::rgb(0x84108E),
        engine::Color::rgb(0x858585), engine::Color::rgb(0x353535)};

    EnemyMana_SlimeTougizyouType() { inst = this; }
    ~EnemyMana_SlimeTougizyouType() override { inst = nullptr; }

    // Places the first slimes.
    void BattleInit();
    void UPD();
    void FUPD();
    // Brings the next slime in, unless the field is full.
    void AddEne_OutMap();

    EnemyMana_CommonType* _EnemyMana_CommonType = nullptr;
    MainBattleMana_SlimeTougizyouType* _MainBattleMana = nullptr;
    // The kinds of the nine sizes, smallest first, which the arena's manager fills.
    std::vector<const EnemyData_DatabaseOne*> enemyTypeList;

private:
    EnemyOneMana* AddEne();

    float addEnemyTimer = 0;
    // Each pooled enemy keeps one record for all the slimes that it becomes.
    std::unordered_map<const EnemyOneMana*, EnemyData_OnPlayerData> records_;
};
