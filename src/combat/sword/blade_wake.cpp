/*
 * Keeps the blade's latest places as points of a spline and lays a ribbon mesh along it. Add
 * copies a sweep and fills the spline with its first place. From then on onAfterFrame feeds in one
 * place, advances a fade if one is running, and rebuilds the mesh. Once deactivated it neither
 * advances nor draws until the next Add.
 */
#include "combat/sword/blade_wake.h"

#include "engine/core/clock.h"

#include <algorithm>
#include <array>

using engine::Vec2;
using engine::Vertex;

namespace {

engine::Spline::Point snapshotOf(const BladeWake_NoTF::Element& place) {
    return {(place.PointStart + place.PointEnd) / 2.0f, place.PointEnd - place.PointStart};
}

} // namespace

void BladeWake_NoTF::Add(std::span<const Element> sweep, float width) {
    sweep_.assign(sweep.begin(), sweep.end());
    next_ = 0;
    mTrailWidth = width;
    mActivated = true;
    mIsFading = false;
    mFadeT = 1;
    mFadeElapsedime = 0;
    mSpline.points.assign(static_cast<std::size_t>(MaxFrame), snapshotOf(sweep.front()));
    UpdateVertex();
}

void BladeWake_NoTF::StopSmoothly(float fadeTime) {
    mIsFading = true;
    mFadeTime = fadeTime;
}

void BladeWake_NoTF::onAfterFrame() {
    if (!mActivated) return;
    UpdateElem();
    UpdateFade();
    UpdateVertex();
}

void BladeWake_NoTF::onDisable() {
    Drawable::onDisable();
    Deactivate();
}

void BladeWake_NoTF::draw(engine::Batcher& batcher) {
    if (!mActivated) return;
    batcher.setSpace({});
    mesh_.draw(batcher, sprite, engine::kNormal, MyColor);
    if (highlight) mesh_.draw(batcher, highlight, engine::kAdditive, engine::kWhite.withAlpha(MyColor.a));
}

// The last place repeats: it pushes all the others out, and the ribbon stays on it, drawn as a line of no
// width, until the next sweep or until it is deactivated.
void BladeWake_NoTF::UpdateElem() {
    auto& snapshots = mSpline.points;
    std::shift_right(snapshots.begin(), snapshots.end(), 1);
    // The newest place fills two slots, so the shift loses nothing: a, a becomes b, b, a and then
    // c, c, b, a. MaxFrame must therefore be at least 2.
    snapshots[0] = snapshots[1] = snapshotOf(sweep_[next_]);
    if (next_ + 1 < sweep_.size()) ++next_;
}

void BladeWake_NoTF::UpdateFade() {
    if (!mIsFading) return;
    mFadeElapsedime += engine::deltaTime();
    mFadeT = 1 - mFadeElapsedime / mFadeTime;
    // Written as a negation so that 0 / 0, from a fade time of 0 before any time has passed,
    // deactivates too: a NaN fails every comparison.
    if (!(mFadeT >= 0)) Deactivate();
}

void BladeWake_NoTF::UpdateVertex() {
    mSpline.refresh();
    mesh_.clear();
    for (int row = 0; row < Granularity; ++row) {
        const float share = static_cast<float>(row) / static_cast<float>(Granularity);
        // mFadeT shortens the stretch of curve but not the texture: at 0.5 the rows are spread
        // over the newer half and still carry the same picture.
        const auto [center, normal] = mSpline.at(share * mFadeT);
        const Vec2 half = engine::normalized(normal) * (mTrailWidth / 2);
        mesh_.addRow(std::array{Vertex{center + half, {0, share}, engine::kWhite},
                                Vertex{center, {0.5f, share}, engine::kWhite},
                                Vertex{center - half, {1, share}, engine::kWhite}});
    }
}
