#include "drive/bot/errands.h"
#include "drive/bot/hand.h"
#include "drive/bot/judgement.h"
#include "engine/scene/node.h"
#include "map/icons/node_icon.h"
#include "map/route/route_map.h"
#include "save/battle_stats.h"
#include "save/main_record.h"

#include <glm/common.hpp>

using engine::Vec2;

namespace drive {
namespace {

// The part of the screen that is clear of the header and the buttons.
const engine::Rect kOpenMap{{0.15f, 0.25f}, {0.85f, 0.7f}};
constexpr int kMostDrags = 80;
constexpr double kDragSeconds = 0.3;

} // namespace

void tapNode(Hand& hand, const MapInfoOne_OPD& node) {
    for (int drags = 0; drags < kMostDrags && node.mapIco; ++drags) {
        hand.expect("map");
        const engine::Node& icon = node.mapIco->node();
        const Vec2 place = placeOf(icon.worldPosition(), icon.layer());
        if (kOpenMap.contains(place)) return hand.session().tap(place);
        // From the middle, since a button by the edge, such as those of the header, would take the press.
        const Vec2 middle = kOpenMap.center();
        const Vec2 way = glm::clamp(place, kOpenMap.min, kOpenMap.max) - middle;
        hand.session().drag(middle, middle - way, kDragSeconds);
    }
    throw Failure(node.ToString() + " could not be reached");
}

void startRun(Hand& hand) {
    const auto& skipped = DataVIro38::inst->firstAddLV;
    for (int before = -1;
         skipped.value() > before && skipped.value() < GameDataMana::inst->firstStageAddLVMax;) {
        before = skipped.value();
        hand.press("LevelUp");
    }
    hand.press("StartRun");
}

void setOut(Hand& hand) {
    const MapInfoOne_OPD& node = judgement::nextNode();
    const bool asksFirst = !MapRootSystemMana::IsBonusWorld(node.groupOPD->worldType);
    tapNode(hand, node);
    if (node.groupOPD->mapBonusType == TENum::MapBonusType::BonusWarp) {
        if (asksFirst) hand.agree("Button1");
        return hand.session().wait(1);
    }
    hand.expect("StagePreview");
    hand.press("Start");
    hand.session().wait(1);
}

} // namespace drive
