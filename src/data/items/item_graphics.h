// The kinds of treasure box and of skill ring, and the icons that go with items wherever they are shown.
#pragma once

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace ItemGraphicData {

// The first-clear bonus, a guild bonus, a crystal, and then the box of each level.
enum class BoxType {
    初回ボーナス,
    その他ボーナス,
    クリスタル,
    LV1_木1,
    LV2_木2,
    LV3_通常1,
    LV4_通常2,
    LV5_鉄1,
    LV6_鉄2,
    LV7_銀1,
    LV8_銀2,
    LV9_銀3,
    LV10_銀4,
    LV11_銀金1,
    LV12_銀金2,
    LV13_銀金3,
    LV14_銀金4,
    LV15_黒金1,
    LV16_黒金2,
    LV17_黒金3,
    LV18_黒金4,
    NONE,
};

// No ring, the normal ring, the almost broken one that a game over destroys, and the blue one.
enum class SlotRingType { None, 通常リング, 壊れかけリング, リングEX };

// The rewards that are not items.
enum class Other { Coin, Crystal, HP };

// NONE outside the levels 1 to 17.
BoxType GetBoxType(int BoxLV);
const char* boxTypeName(BoxType type);
const engine::Sprite* GetBoxSprite(BoxType type);
// The stars of a rarity; null outside 1 to 8.
const engine::Sprite* GetStar(int reaLV);
// Shows the gauge of a skill slot's level on the image, or hides it below level 1.
void GetSkillSlotPower(engine::Image& image, int slotLV);
// Null for None.
const engine::Sprite* slotRingSprite(SlotRingType type);
const engine::Sprite* otherSprite(Other reward);

} // namespace ItemGraphicData

namespace CommonGraphicData {

enum class TownBuilding { Shop, Hospital, Blacksmith, Temple, Arena };

// The icon of a town's facility.
const engine::Sprite* townBuildIco(TownBuilding building);

} // namespace CommonGraphicData
