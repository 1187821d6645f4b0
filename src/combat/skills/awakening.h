// The hero's awakening and skill gauges, and the entry points through which skills fire.
#pragma once

#include "data/skills/skill_catalog.h"
#include "engine/scene/component.h"

class MySkill_KakuseiMana : public engine::Component {
public:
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
};
