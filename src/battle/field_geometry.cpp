/*
 * Turns shares of the field into world positions and back, around a guarded sword that need not
 * stand in the middle. The boundary lines and the sword's place are shared state that the two
 * setters write and the other functions read. Changing the width leaves the sword where it was
 * until it is placed again.
 */
#include "battle/field_geometry.h"

using engine::Vec2;

namespace Config {
namespace {

constexpr float kHeroLine = 650;
constexpr float kBoundaryLine = 800;
constexpr float kWallLine = 850;
constexpr float kSpawnLine = 900;
constexpr float kUpperAimY = -175;
constexpr float kBladeHalfWidth = 27;

// Each side is measured by its own width. With the line at 800 and the sword at 200, both x = 500
// and x = -300 give 0.5; beyond the line the result stays 1.
float shareOfTheWayTo(float line, float x) {
    const float sword = mapSordV2.x;
    return engine::clamp01(x > sword ? (x - sword) / (line - sword) : (sword - x) / (sword + line));
}

} // namespace

float MyKyoukaiLine = kHeroLine;
float kyoukaisen = kBoundaryLine;
float blackFirstKyoukaiLine = kWallLine;
float blackLastKyoukaiLine = kSpawnLine;
float mapSordPos_s = 0;
float mapSordPosWL_s = 0;
float mapSordPosWR_s = 0;
float mapSordX = 0;
Vec2 mapSordV2{0, gameGamenZimenY};
Vec2 mapSordAirV2{mapSordGrondAirWidth, kUpperAimY};

void setKyoukaiLine(float f) {
    MyKyoukaiLine = kHeroLine * f;
    kyoukaisen = kBoundaryLine * f;
    blackFirstKyoukaiLine = kWallLine * f;
    blackLastKyoukaiLine = kSpawnLine * f;
}

void SetMapSordPos_x(float p) {
    mapSordPos_s = p;
    mapSordPosWL_s = (1 - p) * 2;
    mapSordPosWR_s = p * 2;
    // With the line at 800, p = 0.75 gives x = 400.
    mapSordX = (p - 0.5f) * kyoukaisen * 2;
    mapSordV2.x = mapSordX;
    mapSordAirV2.x = mapSordX + mapSordGrondAirWidth;
}

Vec2 GetMapSordPosV2HRand(float r) {
    return engine::lerp(mapSordV2, mapSordAirV2, r);
}

Vec2 GetMapSordPosV2HRand_OutWallX(float r, float selfX, float outPower) {
    Vec2 point = GetMapSordPosV2HRand(r);
    point.x += (point.x < selfX ? kBladeHalfWidth : -kBladeHalfWidth) * outPower;
    return point;
}

float GetMapPosX(float s) {
    // Each side has its own scale here too: for a sword at 200 and a line at 800, 0.5 gives 500
    // and -0.5 gives -300.
    return mapSordV2.x + s * (s > 0 ? kyoukaisen - mapSordV2.x : mapSordV2.x + kyoukaisen);
}

float GetMapPosY(float s) {
    return gameGamenZimenY + gameGamenH_ZimenFromAir * s;
}

float GetEnemyPosY(float y) {
    return (y - gameGamenZimenY) / gameGamenH_ZimenFromAir;
}

float GetEnemyABSPosX(float x) {
    return shareOfTheWayTo(kyoukaisen, x);
}

float GetEnemyABSPosX_MyKyoukai(float x) {
    return shareOfTheWayTo(MyKyoukaiLine, x);
}

} // namespace Config
