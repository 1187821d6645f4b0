// Which asset each of the game's clips is.
#pragma once

namespace clips {

// Maps the names that code uses for clips to asset paths, music under one folder and effects under
// another. The paths are written without an extension. Each effect path spells out its folder
// instead of being built from kEffectFolder, so moving the effects means changing both.
inline constexpr const char* kEffectFolder = "sounds";

// String literals last as long as the program, so a music cue can hold the bare pointer.
inline constexpr const char* bgm_Title = "music/title";
// Played once, at 0.45 of the music volume, while bgm_Title waits out its delay.
inline constexpr const char* bgm_Title_Kawa = "music/title_river";
inline constexpr const char* bgm_MapSelect = "music/map";
inline constexpr const char* bgm_MapSelect_Bonus = "music/map_bonus";
inline constexpr const char* bgm_Battle1 = "music/battle_1";
inline constexpr const char* bgm_Battle2 = "music/battle_2";
inline constexpr const char* bgm_Battle_Boss2 = "music/battle_boss";
// Played once and not looped, unlike the map and battle tracks.
inline constexpr const char* bgm_BattleClear = "music/battle_clear";

inline constexpr const char* sound_Coin = "sounds/coin";
// Constant and asset names often differ, as here, so search for uses by the constant.
inline constexpr const char* sound_System_UseCoin = "sounds/spend_crystal";
inline constexpr const char* sound_System_Click = "sounds/click";
inline constexpr const char* sound_System_NewMapIco = "sounds/map_icon";
inline constexpr const char* sound_System_MapWarp = "sounds/warp";
inline constexpr const char* sound_System_Kaihuku = "sounds/heal";
inline constexpr const char* sound_System_KinGinCrystalLVUP = "sounds/level_up";
inline constexpr const char* sound_ken = "sounds/sword_swing";
inline constexpr const char* sound_Player_Kakusei = "sounds/awakening";
inline constexpr const char* sound_Player_Critical = "sounds/critical";
inline constexpr const char* sound_Other_EneAtkBroke = "sounds/shot_broken";
inline constexpr const char* sound_Other_MapSordDamage = "sounds/sword_damaged";
inline constexpr const char* sound_Skill_Hit = "sounds/skill_hit";
inline constexpr const char* sound_Skill_Knife = "sounds/knife";
inline constexpr const char* sound_Skill_SordRainHatudou = "sounds/sword_rain_cast";
inline constexpr const char* sound_Skill_Arrow = "sounds/arrow";
inline constexpr const char* sound_Skill_ArrowHatudou = "sounds/arrow_cast";
inline constexpr const char* sound_Skill_Meteo = "sounds/meteor";
inline constexpr const char* sound_Skill_MeteoHatudou = "sounds/meteor_cast";
inline constexpr const char* sound_Skill_DarkRune = "sounds/dark_rune";
inline constexpr const char* sound_Skill_Zirai = "sounds/mine";
inline constexpr const char* sound_Skill_CrystalPiece = "sounds/crystal_shards";
inline constexpr const char* sound_Skill_SeireiBook = "sounds/spirit_book";
inline constexpr const char* sound_Skill_Lightning1 = "sounds/lightning_1";
inline constexpr const char* sound_Skill_Lightning2 = "sounds/lightning_2";
// The digits match those of the assets, 1 and 4; they are not a running count.
inline constexpr const char* sound_Skill_RazerBeame1 = "sounds/laser_1";
inline constexpr const char* sound_Skill_RazerBeame4 = "sounds/laser_4";

} // namespace clips
