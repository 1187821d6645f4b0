// One settled reward of a battle, as the result window shows it. It holds one kind of content.
#pragma once

#include "data/rules/reward_slot.h"

struct GetKakuteiReward {
    // The reward for a first-clear or a guild bonus that is not a skill.
    static GetKakuteiReward NewGetFirstBonus(const GetBattleOtherBonus& bonus);
    static GetKakuteiReward NewGetOtherBonus(const GetBattleOtherBonus& bonus);

    // Fills it with an item or skill, or with the fixed content of a box.
    void SetRewardFromGetKakuteiBattle(ItemGraphicData::BoxType box, const ItemOne* content);
    void SetRewardFromGetKakuteiBattle(ItemGraphicData::BoxType box, bool firstBonus,
                                       const GetBattleReward& getBaRe);

    bool isFirstBonus = false;
    bool isOtherBonus = false; // from a guild quest
    ItemGraphicData::BoxType boxType = ItemGraphicData::BoxType::初回ボーナス;
    const ItemOne* item = nullptr;
    std::int16_t crystal = 0;
    int coin = 0;
    int hp = 0;
    ItemGraphicData::SlotRingType slot = ItemGraphicData::SlotRingType::None;
};
