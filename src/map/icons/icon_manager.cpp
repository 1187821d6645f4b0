/*
 * Runs the icons of the world on show. SetFieldType makes a world current, centres it and draws it
 * at once, while IcoButtonFastDraw_ReDraw draws later changes, either at once or through a
 * coroutine. Every frame, onFrame refreshes the list of icons near the screen when that is due and
 * gives idle steps to the icons in it. The loops go through mapIcoButtonList, which is empty
 * without an active world, so they then do nothing.
 */
#include "map/icons/icon_manager.h"

#include "debug/switches.h"
#include "engine/core/clock.h"
#include "map/icons/clearing.h"
#include "map/icons/node_icon.h"
#include "map/route/route_map.h"
#include "map/screen/entry_events.h"
#include "map/screen/scrolling.h"

#include <algorithm>
#include <utility>

using StartType = MapSelectSceneStartType;

namespace {

constexpr float kScreenCheckSeconds = 0.04f;
constexpr float kIdleStepSeconds = 0.06f;
// The second half is set back to at least this, which keeps the two out of step.
constexpr float kIdleOffset = 0.025f;

// A negative UID picks the first icon. An unknown node, or one from another world, falls back to
// the best clear, and to the first icon if that has none. The list must not be empty, since
// front() would then be undefined; SetFieldType checks this before calling.
const MapSelectIcoButtonOne& focusOf(const WorldTypeMapIcoObjList& world, int MapInfoUID) {
    if (MapInfoUID < 0) return *world.mapIcoButtonList.front();
    const MapInfoOne_OPD* info = MapRootSystemMana::GetInfo(MapInfoUID);
    if (!info || info->groupOPD->worldType != &world) info = MapRootSystemMana::GetMaxLVClearMap(&world);
    return info && info->mapIco ? *info->mapIco : *world.mapIcoButtonList.front();
}

} // namespace

engine::Task<> MapSelectIcoButtonMana::GameInit() {
    // The flag is set before the wait, so a second call made during that frame returns at once and
    // does not wait for it.
    if (std::exchange(isInit, true)) co_return;
    co_await engine::wait::frames(1);
}

void MapSelectIcoButtonMana::SetFieldType(WorldTypeMapIcoObjList& world, StartType startType, bool maskAnime,
                                          int zahyouMapInfoUID) {
    world_ = &world;
    if (world.mapIcoButtonList.empty()) return;
    // The layer moves opposite to the node: one at (300, -40) puts the layer at (-300, 40), which
    // brings the node to the centre.
    mapBlockLayerTF->setPosition(-focusOf(world, zahyouMapInfoUID).rotaAssistLocalPos());
    world.SettingParentClearTimes(1);
    SetLastScrollHani();
    CheckScreenIN();
    FastDraw(true, startType, maskAnime);
}

void MapSelectIcoButtonMana::SetLastScrollHani() {
    // A zoom still running would overwrite the scale set on the next line, so it is stopped first.
    engine::tween::kill(*mapBlockLayerCanvasScaleTF);
    mapBlockLayerCanvasScaleTF->setScale(1);
    xyScrollLayer->SetScrollHaniFixd(mapIcoButtonList());
}

void MapSelectIcoButtonMana::IcoButtonFastDraw_ReDraw(StartType startType, float delayTime) {
    const bool isGameOver = startType == StartType::ゲームオーバ画面を開始;
    // A game over passes 0 here and leaves the zoom and the scroll range as they are.
    world_->SettingParentClearTimes(isGameOver ? 0 : 1);
    if (!isGameOver) SetLastScrollHani();
    if (startType == StartType::このシーンから開始 || startType == StartType::タイトル画面から開始 ||
        DebugCheckBox::inst->isFastAnime)
        return FastDraw(false, startType, true);
    engine::spawn(*this, ReDrawCoroutine(delayTime, startType));
}

void MapSelectIcoButtonMana::FastDraw(bool isInit, StartType startType, bool maskAnime) {
    // Here isInit is the parameter, which hides the member of that name. The two events below are
    // sent after the whole list is drawn, so their handlers find no icon still waiting.
    for (MapSelectIcoButtonOne* icon : mapIcoButtonList()) {
        icon->checkUPD(isInit, false);
        icon->darwUPD(maskAnime);
    }
    MapSelectAllEventMana::inst->EndIcoDrawAnime_NotYetIcoScale(isInit, startType);
    MapSelectAllEventMana::inst->EndIcoDrawAnime(isInit, startType);
}

void MapSelectIcoButtonMana::onFrame() {
    sinceScreenCheck_ += engine::deltaTime();
    if (sinceScreenCheck_ >= kScreenCheckSeconds) CheckScreenIN();
    idle();
}

// Nothing while a warp is between two worlds.
std::span<MapSelectIcoButtonOne* const> MapSelectIcoButtonMana::mapIcoButtonList() const {
    if (!world_ || !world_->isActive) return {};
    return world_->mapIcoButtonList;
}

engine::Rect MapSelectIcoButtonMana::view() const {
    return field->toWorld().bounds(field->rect());
}

// The successors of an icon in view show too, so that no line from it ends in nothing.
void MapSelectIcoButtonMana::CheckScreenIN() {
    // The reset is made here, so a direct call, as in SetFieldType, also puts off the next timed
    // check.
    sinceScreenCheck_ = 0;
    screenInButtonList.clear();
    const engine::Rect bounds = view();
    const auto isListed = [this](const MapSelectIcoButtonOne* icon) {
        return std::ranges::find(screenInButtonList, icon) != screenInButtonList.end();
    };
    for (MapSelectIcoButtonOne* icon : mapIcoButtonList())
        if (icon->mapMask->reaches(bounds)) screenInButtonList.push_back(icon);
    // The count is fixed before successors are appended, so they do not bring in their own. With A
    // in view and A leading to B and B to C, B is added but C is not, unless it is in view itself.
    // Indexes are used because push_back may move the elements.
    const std::size_t inView = screenInButtonList.size();
    for (std::size_t i = 0; i < inView; ++i) {
        for (const MapInfoOne_OPD* next : screenInButtonList[i]->info->nextMap) {
            MapSelectIcoButtonOne* icon = next->mapIco;
            if (icon && next->groupOPD->worldType == world_ && !isListed(icon))
                screenInButtonList.push_back(icon);
        }
    }
    for (MapSelectIcoButtonOne* icon : mapIcoButtonList())
        icon->setVisible(isListed(icon));
}

void MapSelectIcoButtonMana::idle() {
    for (float& seconds : mapUptTime)
        seconds += engine::deltaTime();
    for (std::size_t half = 0; half < mapUptTime.size(); ++half) {
        if (mapUptTime[half] <= kIdleStepSeconds) continue;
        // Half 0 takes the icons at even places and half 1 those at odd ones, which spreads the
        // work over frames. Each step receives the time gathered since the last one, not the
        // frame's.
        for (std::size_t i = half; i < screenInButtonList.size(); i += mapUptTime.size())
            if (screenInButtonList[i]->info) screenInButtonList[i]->UPD_intar(mapUptTime[half]);
        mapUptTime[half] = 0;
        // If half 1 stands at 0.01 when half 0 steps, it is raised to 0.025; at 0.04 it stays as
        // it is.
        if (half == 0) mapUptTime[1] = std::max(mapUptTime[1], kIdleOffset);
    }
}
