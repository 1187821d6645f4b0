// Which bonus each best-level threshold unlocks, and what it does to the stats.
#include "data/rules/growth.h"
#include "hero/bonuses/level_thresholds.h"
#include "save/battle_stats.h"
#include "save/player_state.h"

namespace {

using enum GameDataMana::MaxLVBunusEnum;

// One for each of MaxLVBunusMana::LvList. A bonus that stands twice counts twice.
constexpr std::array kBonusByThreshold{
    自動攻撃初回,              // 3
    ポーション5,               // 5
    スキル引き継ぎ,            // 10
    金クリスタル,              // 16
    初回ステージ確定スキルLV3, // 25
    覚醒時ATK30P増,            // 30
    確率でスキル引き継ぎ50P,   // 35
    HP50増,                    // 40
    ギルド帽子,                // 45
    ポーション2,               // 47
    スキル発動5P減,            // 50
    開始LV5,                   // 55
    強化石200,                 // 60
    確率でスキル引き継ぎ50P,   // 65
    戦闘回数難易度増加低下1,   // 70
    ポーション2,               // 80
    アイテム5LV以上取得率2P増, // 90
    強化石500,                 // 100
    戦闘回数難易度増加低下2,   // 110
    スキル発動5P減,            // 120
    開始LV10,                  // 150
    強化石1000AndS20,          // 175
    確率でスキル引き継ぎ70P,   // 185
    強化石1500,                // 200
    開始LV10,                  // 250
    強化石2000AndS20,          // 300
    強化石3000,                // 400
    強化石4000AndS20,          // 500
};
// Stops the build when a threshold is added without its bonus, or the reverse. Only the lengths
// are compared: a bonus belongs to the threshold at the same index, so both lists must be changed
// at the same place.
static_assert(kBonusByThreshold.size() == MaxLVBunusMana::LvList.size());

constexpr float kShadowSwordInterval = 0.55f;

} // namespace

// Every threshold is tested by itself and unlocks its bonus when the level equals it. A best level
// of 50 grants the first eleven entries; at 120 the skill cut has come twice and makes 0.1.
void GameDataMana::SetMaxLVBunus() {
    const int bestLevel = DataVI38W::AllBestLV();
    for (std::size_t i = 0; i < kBonusByThreshold.size(); ++i)
        if (bestLevel >= MaxLVBunusMana::LvList[i]) SetMaxLVBunusOne(kBonusByThreshold[i]);
}

void GameDataMana::SetMaxLVBunusOne(MaxLVBunusEnum bonus) {
    // For the bonuses that bring stones and also raise the share won at a game over. All three
    // together add 7000 stones and 0.6.
    const auto addStonesAndRate = [this](int stones) {
        lvBonusAddKyoukasekiTimes += stones;
        kyoukasekiKakutokuBairitu_s += 0.2f;
    };
    switch (bonus) {
    // The carry-over strength adds up: 100 at level 10, 50 at 35 and at 65, and 70 at 185 make
    // 270, besides what the upgrades gave.
    case 確率でスキル引き継ぎ50P: skillHikitugiKakera += 50; break;
    case 確率でスキル引き継ぎ70P: skillHikitugiKakera += 70; break;
    case 金クリスタル: isGoldCrystalHave = true; break;
    case スキル引き継ぎ:
        isSkillHikitugi = true;
        skillHikitugiKakera += 100;
        break;
    case ギルド帽子: isGuildHatHave = true; break;
    case 戦闘回数難易度増加低下1:
    case 戦闘回数難易度増加低下2: battleTimesLVUPLow_s += 0.1f; break;
    // The three potion entries in the table come to 5 + 2 + 2 = 9 from level 80 on.
    case ポーション5: potion += 5; break;
    case ポーション2: potion += 2; break;
    case ポーション1: potion += 1; break;
    case HP50増: hpm += 50; break;
    case HP20増: hpm += 20; break;
    case ATK2増: atk += 2; break;
    case NK5増: enemy_huttobasu += 5; break;
    case 覚醒時ATK30P増: kakusei_atk_s += 0.3f; break;
    // Whole seconds, taken off before applyGatheredItemValues scales the rest by the items'
    // percentage.
    case 覚醒発動3s減: kakuseiHatudouTime -= 3; break;
    case スキル発動5P減: addSkillTime_s += 0.05f; break;
    case アイテム5LV以上取得率2P増: addItemLV5_s += 0.02f; break;
    case 自動攻撃初回: setShadowSwords(); break;
    case 初回ステージ確定スキルLV3: isStage1SkillLV3 = true; break;
    case 強化石200: lvBonusAddKyoukasekiTimes += 200; break;
    case 強化石500: lvBonusAddKyoukasekiTimes += 500; break;
    case 強化石1000AndS20: addStonesAndRate(1000); break;
    case 強化石1500: lvBonusAddKyoukasekiTimes += 1500; break;
    case 強化石2000AndS20: addStonesAndRate(2000); break;
    case 強化石3000: lvBonusAddKyoukasekiTimes += 3000; break;
    case 強化石4000AndS20: addStonesAndRate(4000); break;
    // Adds to the later bonuses for the starting level, so from 250 on the sum is 5 + 10 + 10 =
    // 25.
    case 開始LV5: firstStageAddLVMax += 5; break;
    case 開始LV10: firstStageAddLVMax += 10; break;
    }
}

void GameDataMana::setShadowSwords() {
    using DataVI38W::ItemEXPType;
    // Needs the share that SetKyoukaSeki sets earlier in the recomputation: with 0.5, a base
    // attack of 20 becomes 30.
    const auto attackOf = [this](ItemEXPType sword) {
        return GameConst_ShadowSword::GetParame_Gold(DataVI38W::GetItemEXP(sword), 0) *
               (1 + kagenoKenAddATKs);
    };
    isKageKen1 = true;
    kageKen1Time = kShadowSwordInterval;
    kageKen1ATK = attackOf(ItemEXPType::Kage1);
    // The bonus itself brings the first sword, but the second must be owned. Without it the fields
    // keep their reset values: not fighting, interval -1 and attack 0.
    if (DataVI38W::GetOtherItem(ItemEXPType::Kage2) < 1) return;
    isKageKen2 = true;
    kageKen2Time = kShadowSwordInterval;
    kageKen2ATK = attackOf(ItemEXPType::Kage2);
}
