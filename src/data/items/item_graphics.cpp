/*
 * Turns levels and enum values into icons, mostly by using the enum's number as an index into an
 * array of picture names. The order of each array must therefore follow its enum, and a value
 * added to one needs its match in the other. Levels out of range give NONE, a null sprite or a
 * hidden gauge, except that high slot levels are capped.
 */
#include "data/items/item_graphics.h"

#include "engine/ui/image.h"
#include "shell/util/colors.h"
#include "shell/util/log.h"

#include <algorithm>

namespace {

constexpr int kHighestBoxLV = 17;
constexpr int kHighestRarity = 8;
constexpr int kHighestSlotLV = 10;

// In the order of BoxType.
constexpr struct {
    const char* name;
    // Null means that the box has no picture; GetBoxSprite then logs an error and returns the
    // first entry's.
    const char* picture;
} kBoxes[] = {
    {"初回ボーナス", "icons/box_first_clear"},
    {"その他ボーナス", "icons/box_guild"},
    {"クリスタル", "icons/box_crystal"},
    {"LV1_木1", "icons/box_wood"},
    {"LV2_木2", "icons/box_wood"},
    {"LV3_通常1", "icons/box_plain"},
    {"LV4_通常2", "icons/box_fine"},
    {"LV5_鉄1", "icons/box_iron"},
    {"LV6_鉄2", "icons/box_iron"},
    {"LV7_銀1", "icons/box_silver"},
    {"LV8_銀2", "icons/box_silver"},
    {"LV9_銀3", "icons/box_silver"},
    {"LV10_銀4", "icons/box_silver"},
    {"LV11_銀金1", "icons/box_silver_gold"},
    {"LV12_銀金2", "icons/box_silver_gold"},
    {"LV13_銀金3", "icons/box_silver_gold"},
    {"LV14_銀金4", "icons/box_silver_gold"},
    {"LV15_黒金1", "icons/box_black_gold"},
    {"LV16_黒金2", "icons/box_black_gold"},
    {"LV17_黒金3", "icons/box_black_gold"},
    {"LV18_黒金4", nullptr},
    {"NONE", nullptr},
};

} // namespace

namespace ItemGraphicData {

BoxType GetBoxType(int BoxLV) {
    // Only 0 is logged; other levels out of range give NONE silently.
    if (BoxLV == 0) QVRLog::LogError("BoxLVは0ならエラー");
    if (BoxLV < 1 || BoxLV > kHighestBoxLV) return BoxType::NONE;
    // Relies on the level boxes being consecutive in BoxType: level 3 gives LV1_木1 plus 2, which
    // is LV3_通常1.
    return static_cast<BoxType>(static_cast<int>(BoxType::LV1_木1) + BoxLV - 1);
}

const char* boxTypeName(BoxType type) {
    return kBoxes[static_cast<int>(type)].name;
}

const engine::Sprite* GetBoxSprite(BoxType type) {
    const auto& box = kBoxes[static_cast<int>(type)];
    if (!box.picture) QVRLog::LogError(std::string("SpriteのないBoxTypeを選択している:") + box.name);
    return engine::sprite(box.picture ? box.picture : kBoxes[0].picture);
}

const engine::Sprite* GetStar(int reaLV) {
    if (reaLV < 1 || reaLV > kHighestRarity) return nullptr;
    return engine::sprite("icons/rarity" + engine::toText(reaLV));
}

void GetSkillSlotPower(engine::Image& image, int slotLV) {
    image.setEnabled(slotLV >= 1);
    if (slotLV < 1) return;
    image.color = QVRColor::SkillSlotPowerGauge;
    // Levels above 10 share the last gauge: 12 shows slot_level10.
    image.sprite = engine::sprite("icons/slot_level" + engine::toText(std::min(slotLV, kHighestSlotLV)));
}

const engine::Sprite* slotRingSprite(SlotRingType type) {
    constexpr const char* slotRingSpList[] = {"icons/ring", "icons/ring_broken", "icons/ring_blue"};
    // None has no entry in the array, so the index is one less than the enum value: 通常リング is 1 and
    // takes entry 0.
    return type == SlotRingType::None ? nullptr : engine::sprite(slotRingSpList[static_cast<int>(type) - 1]);
}

const engine::Sprite* otherSprite(Other reward) {
    constexpr const char* otherSpList[] = {"icons/coin", "icons/crystal", "icons/hp"};
    return engine::sprite(otherSpList[static_cast<int>(reward)]);
}

} // namespace ItemGraphicData

const engine::Sprite* CommonGraphicData::townBuildIco(TownBuilding building) {
    constexpr const char* kPictures[] = {"icons/shop", "icons/hospital", "icons/blacksmith", "icons/temple",
                                         "icons/arena"};
    return engine::sprite(kPictures[static_cast<int>(building)]);
}
