// The render resolution, which is kept below the screen's own for the sake of weak phones, and the factors
// that input and effects derive from it.
#pragma once

#include "engine/scene/component.h"
#include "theme/layers.h"

class ScreenMana {
public:
    // From 0 (fullest) to 2 (lightest).
    static inline int Quality = 0;
    // World units for each screen pixel.
    static inline float ScreenResH_x = 1;
    // The factor on drag distances.
    static inline float OffResDPI_x = 1;
    // 1 / the render scale.
    static inline float ScreenRate_x = 1;

    static void init();
    // Applies a scale type (0 to 5, higher is coarser) and a quality, unless they are those last applied.
    static void ChangeScreenRate(int type, int quality);
    // The share of the native resolution that these give on this screen.
    static float renderScale(int type, int quality);

private:
    static void InitScreenRate(float screenRate);
    static void InitValue();
    static float GetDPIY_Inch_x_func();

    static inline int ttype = -1;
};

// Keeps a panel that fills its parent clear of the screen's notches, and optionally of the banner.
class SafeAreaUIAdjust : public engine::Component {
public:
    // Insets in world units: the top with and without the banner, and the bottom.
    static inline float topH = 0;
    static inline float topHNoAD = 0;
    static inline float bottomH = 0;

    static void SetSafeArea(float uH, float dH);
    // The banner's height. The first report replaces the stand-by value; after that it only grows.
    static void SetAD(float h);

    explicit SafeAreaUIAdjust(bool avoidsBanner) : isSafeAreaAndAdsRect(avoidsBanner) {}

    void onEnable() override { onFrame(); }
    void onFrame() override;

    bool isSafeAreaAndAdsRect;
    // The factor on the top inset of a panel that ignores the banner.
    float topHNoADPower = 1;

private:
    static constexpr float kStandByBannerHeight = 60;
    static inline float adTopH = kStandByBannerHeight;

    float appliedInsetSum_ = 0;
};

// The render layers of the two battle cameras.
namespace LayerMana {
inline constexpr int BattleDefault = theme::layer::kBattle;
inline constexpr int BattleFixCameraObject = theme::layer::kBattleFixed;
} // namespace LayerMana
