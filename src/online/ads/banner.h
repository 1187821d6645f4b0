// The banner over the map screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

class BannerView;

// Keeps the network's view in step with what QVRAdsMana wants. The ad is requested once, at the first show.
class BannerAdrill : public engine::Component {
public:
    explicit BannerAdrill(BannerView& view) : view_(view) {}

    void StartBanner();
    bool GetIsShow() const { return isCurrentShow; }

    void onFrame() override;

private:
    engine::Task<> RequestBanner();

    BannerView& view_;
    bool isViewReady_ = false;
    bool isCurrentShow = false;
    bool isLoad = false;
};

class QVRAdsMana : public engine::Component {
public:
    static inline QVRAdsMana* inst = nullptr;

    ~QVRAdsMana() override { inst = nullptr; }

    BannerAdrill* _BannerAdrill = nullptr;

    // A request to show it that comes within three seconds of a hide is dropped.
    static void BannerShow();
    static void BannerHide();
    static bool isBannerWanted() { return isBannerShow; }
    // Whether it is on the screen.
    static bool IsCurrentBannerShow();

    void onStart() override;
    void onFrame() override;

private:
    static inline float showSeigenTimer = -3; // seconds left of the hold-off
    static inline bool isBannerShow = false;
};
