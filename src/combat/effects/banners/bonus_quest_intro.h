// The opening of a battle that is a bonus quest of the guild: its emblem grows over the field, and then a
// message box tells the rewards and the condition.
#pragma once

#include "engine/core/callback.h"
#include "engine/render/sprite_renderer.h"

#include <span>
#include <string>

struct GetBattleOtherBonus;

class BattleStartBonusEffect : public engine::Component {
public:
    static bool IsGuildBonus(int MapInfoUID);
    // `nextFunc` runs when the player presses the box's start button.
    void PlayBunus(int MapInfoUID, const engine::Action& nextFunc);

    // The box's text; the quest allows damage up to that percentage of the hit points.
    static std::string describe(std::span<const GetBattleOtherBonus> rewards, int allowedDamage);

    const engine::Sprite* guildHatIcoSp = nullptr;
    engine::SpriteRenderer* ico1SR = nullptr;
    engine::SpriteRenderer* ico2SR = nullptr;
    engine::Node* effectTF = nullptr; // the ring

private:
    void openBox(int MapInfoUID);

    engine::Action next_;
};
