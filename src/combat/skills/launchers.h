// The skills' launchers. It steps what they have launched, and clears the field at the end of a battle.
#pragma once

#include "engine/scene/component.h"

class MySkill_Baria;
class MySkill_DarkRune;
class MySkill_GroundTrap;
class MySkill_Knife;
class MySkill_Lightning;
class MySkill_MagicBow;
class MySkill_MeteoSord;
class MySkill_RazerBeam;
class MySkill_RedCrystalPiece;
class MySkill_RengekiBook;
class MySkill_SeireiBook;
class MySkill_SordRain;
class MySkill_SpecialBook;

class EffectMySkill : public engine::Component {
public:
    // Drops the brief effects that stood still when the last battle's screen went off, and loads the
    // pictures.
    void Init() const;
    // Puts away whatever would last; the brief effects run out by themselves.
    void BattleSceneEnd() const;

    void onFrame() override;

    MySkill_MeteoSord* meteoSord = nullptr;
    MySkill_SordRain* sordRain = nullptr;
    MySkill_Knife* knife = nullptr;
    MySkill_Baria* baria = nullptr;
    MySkill_DarkRune* _DarkRune = nullptr;
    MySkill_RedCrystalPiece* _RedCrystalPiece = nullptr;
    MySkill_SeireiBook* _SeireiBook = nullptr;
    MySkill_RazerBeam* _RazerBeam = nullptr;
    MySkill_Lightning* _Lightning = nullptr;
    MySkill_MagicBow* _MagicBow = nullptr;
    MySkill_GroundTrap* _GroundTrap = nullptr;
    MySkill_RengekiBook* _RengekiBook = nullptr;
    MySkill_SpecialBook* _SpecialBook = nullptr;
};
