/*
 * Turns a scale type, a quality and the phone's size and density into a render scale, sets the
 * resolution, and derives the pixel-to-world factors from it. The insets of the safe area go
 * through those factors into shared static values, which each panel compares with what it last
 * applied, once a frame.
 */
#include "shell/camera/screen_fitting.h"

#include "engine/device/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer.h"
#include "save/options.h"
#include "shell/camera/battle_camera.h"

#include <algorithm>
#include <array>

namespace screen = engine::screen;

namespace {

constexpr float kDragThresholdPixels = 18;

// The scale that brings the long side down to 1024 pixels, but less far on coarse screens.
float scaleBySize(float longSide, float dpi) {
    const float least = dpi >= 500 ? 0.5f : dpi >= 450 ? 0.54f : dpi >= 400 ? 0.58f : 0.6f;
    // 2400 pixels at 420 dpi ask for about 0.43 and are held at 0.58.
    return std::clamp(1024 / longSide, least, 1.0f);
}

float scaleByType(int type, float longSide) {
    struct Row {
        float base;
        float sizeWeight;
    };
    constexpr std::array<Row, 5> kRows{{{0.92f, 0.5f}, {0.84f, 1.5f}, {0.74f, 2}, {0.68f, 2}, {0.6f, 2}}};
    if (type > 5) return 0.9f;

    const float largeScreen = longSide > 2500   ? 0.05f
                              : longSide > 2000 ? 0.04f
                              : longSide > 1500 ? 0.03f
                              : longSide > 1000 ? 0.02f
                                                : 0;
    // Types 0 and 1 share the first row. Type 3 at 2400 pixels gives 0.74 - 2 * 0.04 = 0.66.
    const Row& row = kRows[static_cast<std::size_t>(std::max(type, 1) - 1)];
    return row.base - row.sizeWeight * largeScreen;
}

} // namespace

void ScreenMana::init() {
    // No valid key equals -1, so the call below applies the saved options even after an earlier
    // init.
    ttype = -1;
    ChangeScreenRate(DataVI59W::GetScreenScaletype(), DataVI59W::GetQuality());
    engine::setDragThreshold(kDragThresholdPixels);
}

void ScreenMana::ChangeScreenRate(int type, int quality) {
    const int key = type + quality * 10;
    if (std::exchange(ttype, key) == key) return;
    Quality = quality;
    InitScreenRate(renderScale(type, quality));
}

float ScreenMana::renderScale(int type, int quality) {
    const screen::Phone& phone = screen::phone();
    const auto longSide = static_cast<float>(std::max(phone.width, phone.height));
    const float byType = scaleByType(type, longSide);
    const float saving = quality == 1 ? 0.07f : quality == 2 ? 0.11f : 0;

    // The size can lower the type's scale but not raise it: 0.66 by type and 0.58 by size average
    // to 0.62, and quality 1 leaves 0.55.
    float scale = 0.5f * byType + 0.5f * std::min(scaleBySize(longSide, phone.dpi), byType) - saving;
    // Halves whatever falls short of 0.5, with no jump at 0.5 itself: 0.42 becomes 0.46. Anything
    // under 0.4 ends at the floor of 0.45.
    if (scale <= 0.5f) scale = 0.5f * scale + 0.25f;
    return std::max(scale, 0.45f);
}

void ScreenMana::InitScreenRate(float screenRate) {
    ScreenRate_x = 1 / screenRate;
    screen::setResolution(engine::toInt(static_cast<float>(screen::phone().width) * screenRate),
                          engine::toInt(static_cast<float>(screen::phone().height) * screenRate));
    // Needs ScreenRate_x from above and sets ScreenResH_x, which turns the insets below from
    // pixels into world units.
    InitValue();
    const engine::Rect safe = screen::safeArea();
    SafeAreaUIAdjust::SetSafeArea((screen::size().y - safe.max.y) * ScreenResH_x, safe.min.y * ScreenResH_x);
}

void ScreenMana::InitValue() {
    ScreenResH_x = 2 * GameBattleCamera::BaseOrthographicSize / screen::size().y;
    // With a known dpi the screen height cancels out, leaving 2.5 * dpi * render scale /
    // BaseOrthographicSize.
    OffResDPI_x = GetDPIY_Inch_x_func() / ScreenResH_x / ScreenRate_x;
}

// 5 over the screen's height in inches.
float ScreenMana::GetDPIY_Inch_x_func() {
    const float dpi = screen::phone().dpi;
    return dpi > 0 ? 5 / (screen::size().y / dpi) : 1;
}

void SafeAreaUIAdjust::SetSafeArea(float uH, float dH) {
    topH = uH + adTopH;
    topHNoAD = uH;
    bottomH = dH;
}

void SafeAreaUIAdjust::SetAD(float h) {
    if (adTopH < h || adTopH == kStandByBannerHeight) adTopH = h;
    // Both setters rebuild topH from the stored other part, so the safe area and the banner may be
    // reported in either order.
    topH = topHNoAD + adTopH;
}

void SafeAreaUIAdjust::onFrame() {
    const float sum = topH + topHNoAD + bottomH;
    if (sum == appliedInsetSum_) return;
    const float scale = node().worldScale().x;
    // Returns before the sum is stored, so a panel still scaled to zero is tried again next frame.
    if (scale == 0) return;
    appliedInsetSum_ = sum;

    const float top = isSafeAreaAndAdsRect ? topH : topHNoAD * topHNoADPower;
    // At scale 1, a top of 100 and a bottom of 40 shrink the panel by 140 and move it by -30. With
    // a centred pivot, its edges then come in by exactly 100 and 40.
    node().setAnchoredPosition({node().anchoredPosition().x, (bottomH - top) / scale * 0.5f});
    node().setSizeDelta({node().sizeDelta().x, (-top - bottomH) / scale});
}
