/*
 * Plays the camera tours that show changed icons after a battle. ReDrawCoroutine has the icons
 * note their new states, then runs reveal or sweepBack, and reports to MapSelectAllEventMana
 * before and after the closing zoom. Icons with a pending state decide where the view goes, and
 * drawing one uses up that state, so no icon is animated twice. Movement and zoom act on two
 * different nodes and can therefore run together.
 */
#include "map/icons/tours.h"

#include "map/icons/clearing.h"
#include "map/icons/icon_manager.h"
#include "map/icons/node_icon.h"
#include "map/route/route_map.h"
#include "map/screen/entry_events.h"

#include <algorithm>
#include <cmath>

using engine::Ease;
using engine::Task;
using engine::wait::seconds;
using StartType = MapSelectSceneStartType;

namespace {

constexpr int kSingleBands = 2;
constexpr int kSlices = 10;
constexpr float kSliceOverlap = 0.01f;
constexpr float kFirstMoveSeconds = 1.2f;
// The sweep darkens an icon only once it is this many world units into view.
constexpr float kSweepLead = 140;

float heightOf(const MapSelectIcoButtonOne* icon) {
    return icon->rotaAssistLocalPos().y;
}

} // namespace

// Returns 12 bands, empty ones included, so that an index keeps its meaning. The icons must be
// bound to nodes, since their ids are read.
std::vector<IconBand> Get10SplitMapList(std::span<MapSelectIcoButtonOne* const> icons) {
    std::vector<IconBand> bands(kSingleBands + kSlices);
    if (icons.empty()) return bands;
    const auto [lowest, highest] = std::ranges::minmax(icons, {}, heightOf);
    const float slice = (std::max(heightOf(highest), 0.0f) - heightOf(lowest)) / kSlices;
    for (MapSelectIcoButtonOne* icon : icons) {
        const int id = icon->info->MapInfoUID();
        // With heights from 0 to 1000 a slice is 100 high. An icon at 250 gives 2.4999, so slice
        // 2, and goes into band 4 after the two single ones. The clamp holds the lowest and
        // highest icons within the ten slices.
        const int sliceIndex = engine::toInt((heightOf(icon) - heightOf(lowest) - kSliceOverlap) / slice);
        bands[id < kSingleBands ? id : kSingleBands + std::clamp(sliceIndex, 0, kSlices - 1)].push_back(icon);
    }
    return bands;
}

// Takes the band by value because it erases the icons that have nothing to draw, and the caller
// still needs the full band.
const MapSelectIcoButtonOne* middleOfPending(IconBand band) {
    std::erase_if(band, [](const auto* icon) { return !icon->isPending(); });
    if (band.empty()) return nullptr;
    std::vector<float> xs;
    for (const MapSelectIcoButtonOne* icon : band)
        xs.push_back(icon->rotaAssistLocalPos().x);
    std::ranges::sort(xs);
    // An even count takes the left one of the two in the middle: for 10, 40, 70 and 200 the index
    // is 1 and the result 40. The search below always succeeds, since the icon that gave this
    // value matches itself.
    const float middle = xs[(xs.size() - 1) / 2];
    // Of icons that stand almost one above the other, the band's own order picks.
    constexpr float kSameColumn = 1;
    return *std::ranges::find_if(band, [middle](const MapSelectIcoButtonOne* icon) {
        return std::abs(icon->rotaAssistLocalPos().x - middle) <= kSameColumn;
    });
}

// The limits must rise, because each is compared with the time as already shortened. Row 10 starts
// at 9 seconds, the limit of 4 makes it 6.75, the limit of 6 makes it 6.45, and the rest do not
// apply.
float sweepSeconds(int deepestRow) {
    // Past each limit, only this share of the time counts.
    constexpr std::array<std::pair<float, float>, 6> kSqueezes{
        {{4, 0.55f}, {6, 0.6f}, {8, 0.7f}, {10, 0.4f}, {15, 0.4f}, {20, 0.4f}}};
    float time = 0.75f * static_cast<float>(deepestRow) + 1.5f;
    for (const auto& [limit, share] : kSqueezes)
        if (time > limit) time = engine::lerp(limit, time, share);
    return time;
}

Task<> MapSelectIcoButtonMana::ReDrawCoroutine(float delayTime, StartType startType) {
    const bool isGameOver = startType == StartType::ゲームオーバ画面を開始;
    isTouring_ = true;
    engine::tween::kill(*mapBlockLayerCanvasScaleTF);
    co_await seconds(delayTime + 0.2f);

    for (MapSelectIcoButtonOne* icon : mapIcoButtonList()) {
        icon->checkUPD(false, isGameOver);
        // Newly cleared icons are drawn before the tour and so are no longer pending. The bands
        // then lead the view to the nodes that have just opened.
        if (isCleared(icon->pendingState())) icon->darwUPDAnime();
    }
    Task<bool> tour = isGameOver ? sweepBack() : reveal(startType);
    const bool hasMoved = co_await tour;

    MapSelectAllEventMana::inst->EndIcoDrawAnime_NotYetIcoScale(false, startType);
    // Without a move there is nothing to zoom back from. After a game over the wait is shorter
    // than the 1.8 second zoom, so the final event comes while the map is still shrinking; after a
    // win the zoom has ended by then.
    if (hasMoved && isGameOver) {
        zoomTo(0.01f, 1.8f, Ease::InCubic);
        co_await seconds(0.8f);
    } else if (hasMoved) {
        zoomTo(1, 1.15f, Ease::OutSine);
        co_await seconds(1.2f);
    }
    isTouring_ = false;
    MapSelectAllEventMana::inst->EndIcoDrawAnime(false, startType);
}

Task<bool> MapSelectIcoButtonMana::reveal(StartType startType) {
    const std::vector<IconBand> bands = Get10SplitMapList(mapIcoButtonList());
    bool hasMoved = false;
    // Goes from the top band down, so node 0 comes last.
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        const MapSelectIcoButtonOne* middle = middleOfPending(*band);
        if (!middle) continue;
        if (!std::exchange(hasMoved, true)) {
            moveTo(*middle, kFirstMoveSeconds, Ease::InOutCubic);
            if (startType == StartType::ゲームオーバ画面から帰還)
                mapBlockLayerCanvasScaleTF->setScale(0.7f);
            else
                zoomTo(0.82f, 0.7f, Ease::OutSine);
            co_await seconds(kFirstMoveSeconds);
        } else {
            // The waits are shorter than the moves, so icons begin to change just before the view
            // arrives. With the 0.3 seconds after drawing, an ordinary band takes 0.6 + 0.3 = 0.9
            // seconds, exactly the length of its move.
            const bool isStart = &*band == &bands.front();
            moveTo(*middle, isStart ? 1.2f : 0.9f, Ease::InOutCubic);
            co_await seconds(isStart ? 0.7f : 0.6f);
        }
        for (MapSelectIcoButtonOne* icon : *band)
            icon->darwUPDAnime();
        co_await seconds(0.3f);
    }
    co_return hasMoved;
}

Task<bool> MapSelectIcoButtonMana::sweepBack() {
    const MapSelectIcoButtonOne* furthest = nullptr;
    // Bands run from the bottom up, so the last one with a pending icon wins and the sweep starts
    // from the highest.
    for (const IconBand& band : Get10SplitMapList(mapIcoButtonList()))
        if (const auto* middle = middleOfPending(band)) furthest = middle;
    if (!furthest) co_return false;

    moveTo(*furthest, kFirstMoveSeconds, Ease::OutCubic);
    zoomTo(0.75f, 1.1f, Ease::OutSine);
    co_await seconds(kFirstMoveSeconds);

    const MapInfoOne_OPD* deepest = MapRootSystemMana::GetMaxNY(world_);
    const float time = deepest ? sweepSeconds(deepest->mapIcoInfoData.ny) : 0.75f;
    // The list cannot be empty here, since furthest came out of it. The per-frame check relies on
    // this too when it skips the first icon.
    MapSelectIcoButtonOne& first = *mapIcoButtonList().front();
    moveTo(first, time, Ease::InOutSine).onUpdate([this] { UpdateCheckScreenInForGameOver(); });
    co_await seconds(time);
    first.darwUPDAnime();
    co_return true;
}

// The first node is left for last.
void MapSelectIcoButtonMana::UpdateCheckScreenInForGameOver() {
    const engine::Vec2 lead{0, kSweepLead};
    // The view travels down the map and icons enter at its lower edge. Raising the bounds by 140
    // makes an icon wait until it is that far inside.
    const engine::Rect bounds{view().min + lead, view().max + lead};
    for (MapSelectIcoButtonOne* icon : mapIcoButtonList().subspan(1))
        if (icon->isPending() && icon->mapMask->reaches(bounds)) icon->darwUPDAnime();
}

// Moves the layer by the negated position: an icon at (30, 400) needs the layer at (-30, -400).
// The old move is killed first so that two tweens never pull on the same node. The tween is
// returned so that the caller can add an update callback.
engine::Tween MapSelectIcoButtonMana::moveTo(const MapSelectIcoButtonOne& icon, float time, Ease ease) {
    engine::tween::kill(*mapBlockLayerTF);
    return engine::tween::move(*mapBlockLayerTF, -icon.rotaAssistLocalPos(), time).ease(ease);
}

void MapSelectIcoButtonMana::zoomTo(float scale, float time, Ease ease) {
    engine::tween::kill(*mapBlockLayerCanvasScaleTF);
    engine::tween::scale(*mapBlockLayerCanvasScaleTF, scale, time).ease(ease);
}
