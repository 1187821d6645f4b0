// The hero's column of gauges, which fill with battle time: awakening (kakusei), the shadow swords and the
// equipped skills. It also times awakening, and holds the entry points through which skills fire.
#pragma once

#include "combat/skills/gauge.h"
#include "data/skills/skill_catalog.h"
#include "shell/loop/pools.h"

class EffectMySkill;

class MySkill_KakuseiMana : public engine::Component {
public:
    static inline MySkill_KakuseiMana* inst = nullptr;
    // From one gauge of the column to the next, in canvas units.
    static constexpr float kRowPitch = 54;
    // The column is as wide as its longest caption needs, within these widths.
    static constexpr float kNarrowestRow = 330;
    static constexpr float kWidestRow = 470;

    MySkill_KakuseiMana() { inst = this; }
    ~MySkill_KakuseiMana() override { inst = nullptr; }

    // Sets the gauges up for a battle, from the hero's stats.
    void SkillInit();
    // Fills the gauges, fires what is full and runs awakening down. Only while the fight is on.
    void UPD();
    void GameOverAnimeStart() const;
    void BattleSceneEnd();

    static bool IsKakusei() { return inst && inst->isKakuseiON; }
    void kakuseiON();
    void kakuseiEND();
    // Ends it and leaves its gauge as it is.
    void KakuseiFocedEnd();
    // A sword hit wins back a fixed time of awakening, as long as its charges last.
    void skillGaugeZouka_enemyDamage(float damageWariai);
    // Adds that share of its whole to every skill gauge.
    void AddAllSkillPlus(float per_s) const;
    // Notes where the hero or a shadow sword attacks, which is where a meteor falls.
    void myAtkStart_EffectCheck(engine::Vec2 target) { mouse1Pos = target; }

    // One for each kind of skill; SkillDataMana binds them.
    static void SkillON_meteoSord(const SkillNumbers& numA);
    static void SkillON_meteoSord_sin(const SkillNumbers& numA);
    static void SkillON_meteoSord_tyou(const SkillNumbers& numA);
    static void SkillON_sordRain(const SkillNumbers& numA);
    static void SkillON_sordRainKai(const SkillNumbers& numA);
    static void SkillON_baria(const SkillNumbers& numA);
    static void SkillON_MapSordShield(const SkillNumbers& numA);
    static void SkillON_RedCrystalPiece(const SkillNumbers& numA);
    static void SkillON_DarkRune(const SkillNumbers& numA);
    static void SkillON_SeireiBook(const SkillNumbers& numA);
    static void SkillON_Lightning(const SkillNumbers& numA);
    static void SkillON_knife_direct(const SkillNumbers& numA);
    static void SkillON_knife_split(const SkillNumbers& numA);
    static void SkillON_knife_all(const SkillNumbers& numA);
    static void SkillON_GroundTrap(const SkillNumbers& numA);
    static void SkillON_AkumaBook(const SkillNumbers& numA);
    static void SkillON_MagicBow_Line(const SkillNumbers& numA);
    static void SkillON_MagicBow_Line_BigSize(const SkillNumbers& numA);
    static void SkillON_MagicBow_Yamanari(const SkillNumbers& numA);
    static void SkillON_MagicBow_Yamanari_Homing(const SkillNumbers& numA);
    static void SkillON_RazerBeam(const SkillNumbers& numA);
    static void SkillON_SpecialBook_SenbonGiri(const SkillNumbers& numA);
    static void SkillON_RengekiBook(const SkillNumbers& numA);

    EffectMySkill* effectMySkill = nullptr;
    SkillGaugeOne* KakuseiGauge = nullptr;
    SkillGaugeOne* autoAtkGauge = nullptr;
    SkillGaugeOne* auto2AtkGauge = nullptr;
    // Stands in the first skill's place when there is no skill.
    SkillGaugeOne* skillGaugeOneP = nullptr;
    Template<SkillGaugeOne> skillGaugeTemplate;
    // This battle's, in the order of the hero's skill list.
    std::vector<SkillGaugeOne*> skillGaugeList;
    engine::Vec2 mouse1Pos{};

private:
    void initShadowSwordGauges() const;
    void initSkillGauges();
    SkillGaugeOne& gaugeForRow(std::size_t row);
    void hideSkillGauges();
    void fitColumnWidth() const;
    void fillGauges(float seconds) const;

    std::vector<SkillGaugeOne*> skillGaugePoolList;
    float sumTime = 0;
    bool isKakuseiON = false;
    float kakuseiOnTime = 0;
    float kakuseiOnTimeMax = 0;
    int kakuseiOnTime_kaihukuTime = 0; // extensions (kaihuku) left
};
