// The battle field's measures in world units, and the order in which its sprites are drawn.
// A battle sets the width first and then the guarded sword's place; both hold until the next one.
#pragma once

#include "engine/core/math.h"

#include <string_view>

namespace Config {

// The width that the battle camera keeps in view.
inline constexpr float mietehosiiBattleCameraW = 560;
// The height of the upper part of the screen.
inline constexpr float zyoubuY = 716.6666f;
// The bottom of the play screen, the ground line, the top of the air, and the air's height.
inline constexpr float gameGamenD = -440;
inline constexpr float gameGamenZimenY = -330;
inline constexpr float gameGamenU = 420;
inline constexpr float gameGamenH_ZimenFromAir = gameGamenU - gameGamenZimenY;
// How far the guarded sword's upper aiming point leans from its base.
inline constexpr float mapSordGrondAirWidth = 15;
// Where the guarded sword's node stands when the sword is in the middle of the field.
inline const engine::Vec2 mapSrod_baseMapSord{20, -102};
inline constexpr std::string_view EnemyName = "Enemy";

// Larger is drawn in front. Ryusi are the ambient motes.
inline constexpr int Map1_OrderInLayer = -300;
inline constexpr int Map2_OrderInLayer = -50;
inline constexpr int Shadow_OrderInLayer = 0;
inline constexpr int MapRyusi_OrderInLayer1_Start = 200;
inline constexpr int MapRyusi_OrderInLayer1_End = 289;
inline constexpr int Enmey_OrderInLayer = 298;
inline constexpr int Enmey_OrderInLayer_BlockSr = 299;
inline constexpr int Enmey_OrderInLayer_ATKMode = 312;
inline constexpr int MapRyusi_OrderInLayer2_Start = 320;
inline constexpr int EnemyHitEffect_OrderInLayer = 350;
inline constexpr int MapRyusi_OrderInLayer2_End = 389;
inline constexpr int Map_SordObj_OrderInLayer = 499;
inline constexpr int MySord_OrderInLayer = 500;
inline constexpr int skill_OrderInLayer_Start = 550;
inline constexpr int skill_OrderInLayer_END = 569;
inline constexpr int My_OrderInLayer = 604;
inline constexpr int myTap_OrderInLayer = 606;
inline constexpr int leftRightLineWall_OrderInLayer = 610;
inline constexpr int CoinItemEffect_OrderInLayer = My_OrderInLayer + 20;
inline constexpr int hpGauge_OrderInLayer = 700;
inline constexpr int Map21_OrderInLayer = 748;
inline constexpr int Map3_OrderInLayer = 750;
inline constexpr int Map4_OrderInLayer = 751;
inline constexpr int GameOverFrontBlack_OrderInLayer = 1000;
inline constexpr int Map_SordObj_GameOver_OrderInLayer = 1008;

// Distances from the middle, on either side: how far the hero may go, the boundary line, the wall that
// knocked-back enemies bounce off, and the line at which enemies come in.
extern float MyKyoukaiLine;
extern float kyoukaisen;
extern float blackFirstKyoukaiLine;
extern float blackLastKyoukaiLine;

// The guarded sword's place from 0 (left line) to 1 (right line), and the relative widths of the two sides.
extern float mapSordPos_s;
extern float mapSordPosWL_s;
extern float mapSordPosWR_s;
// The guarded sword's x, its base on the ground and its upper aiming point.
extern float mapSordX;
extern engine::Vec2 mapSordV2;
extern engine::Vec2 mapSordAirV2;

// Sets the four boundaries from the stage's width factor.
void setKyoukaiLine(float f);
// Places the guarded sword between the boundary lines as they stand now.
void SetMapSordPos_x(float p);

// The point at the share r from the guarded sword's base to its upper point.
engine::Vec2 GetMapSordPosV2HRand(float r);
// The same, moved out of the blade toward an attacker at `selfX`.
engine::Vec2 GetMapSordPosV2HRand_OutWallX(float r, float selfX, float outPower);

// The x of a share from -1 (left line) through 0 (the guarded sword) to 1 (right line).
float GetMapPosX(float s);
// The y of a share from 0 (ground) to 1 (top of the air), and the share of a y.
float GetMapPosY(float s);
float GetEnemyPosY(float y);
// How far x is from the guarded sword (0) toward that side's boundary line, or the hero's (1).
float GetEnemyABSPosX(float x);
float GetEnemyABSPosX_MyKyoukai(float x);

} // namespace Config
