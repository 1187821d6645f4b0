#include "combat/skills/awakening.h"

void MySkill_KakuseiMana::SkillON_meteoSord(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_meteoSord_sin(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_meteoSord_tyou(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_sordRain(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_sordRainKai(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_baria(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MapSordShield(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_RedCrystalPiece(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_DarkRune(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_SeireiBook(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_Lightning(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_knife_direct(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_knife_split(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_knife_all(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_GroundTrap(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_AkumaBook(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Line(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Line_BigSize(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Yamanari(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_MagicBow_Yamanari_Homing(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_RazerBeam(const SkillNumbers&) {}
void MySkill_KakuseiMana::SkillON_SpecialBook_SenbonGiri(const SkillNumbers&) {}
