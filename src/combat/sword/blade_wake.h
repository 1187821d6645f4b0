// A ribbon that plays a given sweep of a blade, one place a frame, and then stays shrunk into the last one
// until the next sweep.
// Points are in the world. The sprite and its highlight lie on it as on an engine::RibbonTrail.
#pragma once

#include "engine/render/effects/mesh_renderer.h"
#include "engine/render/effects/spline.h"

#include <span>

class BladeWake_NoTF : public engine::Drawable {
public:
    // One place of the blade: its base and its tip.
    struct Element {
        engine::Vec2 PointStart;
        engine::Vec2 PointEnd;
    };

    // Every sword's slash is drawn at this order, a shadow sword's too.
    static constexpr int kSortingOrder = 500;

    BladeWake_NoTF() { order = kSortingOrder; }

    // Starts over on a sweep, which must not be empty, with a ribbon this wide.
    void Add(std::span<const Element> sweep, float width);
    void Deactivate() { mActivated = false; }
    bool isActive() const { return mActivated; }
    // Draws its tail in over this time, and then deactivates.
    void StopSmoothly(float fadeTime);

    // The ribbon as it stands now: rows of three vertices from head to tail, tip side first.
    const engine::Mesh& mesh() const { return mesh_; }

    void onAfterFrame() override;
    void onDisable() override;
    void draw(engine::Batcher& batcher) override;

    // How many frames of the sweep it shows, and the rows of its mesh.
    int MaxFrame = 14;
    int Granularity = 60;
    engine::Color MyColor;
    const engine::Sprite* sprite = nullptr;
    const engine::Sprite* highlight = nullptr;

private:
    void UpdateElem();
    void UpdateFade();
    void UpdateVertex();

    std::vector<Element> sweep_;
    std::size_t next_ = 0;
    engine::Spline mSpline; // the snapshots, newest first
    engine::Mesh mesh_;
    float mTrailWidth = 0;
    bool mActivated = false;

    bool mIsFading = false;
    float mFadeT = 1; // the share of the curve that is drawn
    float mFadeTime = 1;
    float mFadeElapsedime = 0;
};
