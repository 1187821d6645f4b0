// The hero's battle stats, as they follow from equipment, skills, upgrades and bonuses.
// Nothing here is saved: all of it is recomputed from the save records whenever an input changes.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

#include <vector>

class ItemOne;
class SkillDataOne;

// An equipped skill. Empty slots have no entry, so `slot` may differ from the entry's index.
struct EquippedSkill {
    SkillDataOne* skill;
    int slot;
};

// The stats, with the values from which every recomputation starts.
// A name ending in _MaxOnly takes the largest value among the items rather than their sum.
struct BattleStats {
    // A gain and its chance, both in percent.
    struct Num_Kakuritu {
        float num = 0;
        float kakuritu = 0;
    };

    double hpm = 100; // maximum hit points
    double atk = 10;
    double def = 0;
    float speed = 100;
    float enemy_huttobasu = 100;       // knock-back power
    float minSpeedAtkInterval = 0.28f; // seconds between sword attacks, at least
    float mutekiTime_first = 0;        // seconds of invincibility at the start of a battle

    // The sword's size, the size added while awakened, and a battle's chance of a larger sword.
    float ken_ookisa = 100;
    float ken_ookisa_kakusei = 150;
    Num_Kakuritu kakurituKenOokisa;

    // Awakening.
    float kakuseiHatudouTime = 50; // seconds to charge
    float kakuseiZikan100P = 100;  // duration in percent
    float kakusei_atk_s = 1.01f;
    float kakusei_kaihukuTimeOnDamage_MaxOnly = 0; // time regained when an enemy is damaged
    int kakusei_kaihukuMaxTimesOnDamage_MaxOnly = 0;

    // The two shadow swords: whether each fights, its interval in seconds and its attack.
    bool isKageKen1 = false;
    float kageKen1Time = -1;
    float kageKen1ATK = 0;
    bool isKageKen2 = false;
    float kageKen2Time = -1;
    float kageKen2ATK = 0;

    // Critical hits: chance and damage; the chance that one shortens skill waits, and by how much.
    float critical_s = 0.05f;
    float criticalATK_s = 2;
    float skilTimeTansyukuFromCritikal_s_MaxOnly = 0;
    float skilTimeTansyukuFromCritikal_power = 0;

    // Skills, and the shares by which their cooldowns are cut.
    std::vector<EquippedSkill> skillList;
    float addSkillTime_s = 0;
    float addSkillTime_s_OnKakusei_MaxOnly = 0;
    std::vector<float> addSkillTime_s_KobetuList;               // by skill slot
    engine::OrderedMap<const ItemOne*, float> Akuse_KyoukaATKs; // weapon-slot attack bonus by base skill

    // Rewards.
    float addItem_s = 0;
    float addItemLV5_s = 0; // extra chance of a box of level 5 or above
    float addCoin_s = 0;
    bool isGoldCrystalHave = false;
    float crystal_AddCoin_s = 0;
    bool isGuildHatHave = false;
    int lvBonusAddKyoukasekiTimes = 0;     // upgrade stones from level bonuses
    float kyoukasekiKakutokuBairitu_s = 0; // extra share of the stones won at a game over

    // What a run starts with.
    bool isSkillHikitugi = false;  // skills may be carried over
    float skillHikitugiKakera = 0; // carry-over strength in percent
    bool isStage1SkillLV3 = false;
    int firstStageAddLVMax = 0;
    int potion = 0;
    float battleTimesLVUPLow_s = 0; // cut of the level rise with each battle

    // Upgrades bought with stones: shares, and counts of extra shots.
    double itemSordAddATKs = 0;
    float kagenoKenAddATKs = 0;
    float kyoukaseki_firstAddCoins = 0;
    float kyoukaseki_boxlv4_addItems = 0;
    float kyoukaseki_boxlv5_addItems = 0;
    float kyoukaseki_boxlv6_addItems = 0;
    float kyoukaseki_boxlv7_addItems = 0;
    float kyoukaseki_boxlv8_addItems = 0;
    float Kyouka_SkillMeteoATKs = 0;
    int Kyouka_SkillNageNaihuZenhouiTimes = 0;
    float Kyouka_SkillHikarinoYaATKs = 0;
    int Kyouka_SkillSeireiNoSyoTimes = 0;
    float Kyouka_SkillFireLaserATKs = 0;
    float Kyouka_SkillMahouHatudouSoutiATKs = 0;
    int Kyouka_SkillSordReinTimes = 0;
    int Kyouka_SkillSordReinKaiTimes = 0;
    float Kyouka_SkillAkumaNoSyoATKs = 0;
    float Kyouka_SkillYaminoRuneSizes = 0;

    // Gathered from the items, and applied once the level bonuses are in.
    float ken_ookisa_ItemMax = 0;
    float kakuseiHatudouTime100P_ItemNum_MaxOnly = 0;
    float kakuseiZikan100P_ItemNum_MaxOnly = 0;
};

// Keeps the current stats for everyone to read.
class GameDataMana : public engine::Component, public BattleStats {
public:
    // The bonuses that the best level ever reached unlocks.
    enum class MaxLVBunusEnum {
        確率でスキル引き継ぎ50P,
        確率でスキル引き継ぎ70P,
        金クリスタル,
        スキル引き継ぎ,
        ギルド帽子,
        戦闘回数難易度増加低下1,
        戦闘回数難易度増加低下2,
        ポーション5,
        ポーション2,
        ポーション1,
        HP50増,
        HP20増,
        ATK2増,
        NK5増,
        覚醒時ATK30P増,
        覚醒発動3s減,
        スキル発動5P減,
        アイテム5LV以上取得率2P増,
        自動攻撃初回,
        初回ステージ確定スキルLV3,
        強化石200,
        強化石500,
        強化石1000AndS20,
        強化石1500,
        強化石2000AndS20,
        強化石3000,
        強化石4000AndS20,
        開始LV5,
        開始LV10,
    };

    // World length of one unit of sword size.
    static constexpr float tyousei = 0.018f;

    static inline GameDataMana* inst = nullptr;
    // The sword-size factor of the current battle.
    static inline float add_hikarukakera = 1;
    // Start-up allows the recomputation once everything that it reads is there.
    static inline bool OkStatUPDSetItemDataAndMaxLVBunus = false;

    ~GameDataMana() override;

    // Becomes `inst`, with the starting values.
    void init();
    // Goes back to the starting values.
    void DataNumInit();

    // Recomputes every stat. `isSave` also requests a save of the main record.
    static void StatUPDSetItemDataAndMaxLVBunus(bool isSave);

    // Rolls for a larger sword. A node gives the same result until it is played again.
    static void BattleInit_NormalType(int MapInfoUID);
    // The arena has no such roll.
    static void BattleInit_TougizyouType();
    // The sword's length in world units, with this battle's roll or without.
    static float GetSordLen(bool isNormalBattle);
    // The same while awakened.
    static float GetKakuseiSordLen();

private:
    void SetKyoukaSeki();
    void setFromItemData(const ItemOne& item);
    void SetSkillFromItemData();
    void SetMaxLVBunus();
    void SetMaxLVBunusOne(MaxLVBunusEnum bonus);
    void setShadowSwords();
    void SetGoldSilverCrystal();
    void SetSkillSlotLVUPBonus();
    void SetTougizyou();
    void SetSoubiAkuse();
    void applyGatheredItemValues();
    void keepWithinLimits();
};
