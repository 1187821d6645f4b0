/*
 * Measures the frame rate and, on request, picks a coarser screen scale for a slow device. onFrame
 * keeps a small ring of recent readings and, between OnFpsKeisku and EndFpsKeisoku, records the
 * best of them every frame. At the end the samples are sorted into five speed buckets, weighted,
 * and the fullest bucket decides the scale.
 */
#include "shell/camera/frame_rate_probe.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "save/options.h"
#include "shell/camera/screen_fitting.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace {

// Shorter frames are pooled until this much time has passed: two of 1.5 ms count as two frames in
// 3 ms, about 667 a second.
constexpr double kShortestSample = 0.0025;
constexpr int kCoarsestType = 5;

// Samples below 20, 30, 40 and 50 frames a second, and the rest.
using Buckets = std::array<int, 5>;

template <class Format>
std::string listBuckets(const Buckets& counts, Format format) {
    return fmt::format("20以下:{} 30以下:{} 40以下:{} 50以下:{} 60以下:{}", format(counts[0]),
                       format(counts[1]), format(counts[2]), format(counts[3]), format(counts[4]));
}

// A few stray samples count for nothing, and the fast buckets for less: they gather more samples a second.
Buckets weigh(Buckets counts) {
    constexpr std::array kDivisors{1.0f, 1.0f, 1.1f, 1.4f, 2.8f};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // A hundred samples in the last bucket become (95 + 4) / 2.8, about 35, so some 40 in the
        // first bucket, which also weigh 35, can rival them.
        const int count = std::max(counts[i] - 5, 0) + static_cast<int>(i);
        counts[i] = engine::toInt(static_cast<float>(count) / kDivisors[i]);
    }
    return counts;
}

} // namespace

void Title_FPSGet::OnFpsKeisku() {
    // A second start during a measurement keeps the samples gathered so far.
    if (!std::exchange(isFpsKeisoku, true)) fpsKeisokuList.clear();
}

void Title_FPSGet::EndFpsKeisoku() {
    isFpsKeisoku = false;
    // No type means the device was fast enough, and the player's setting stays as it is.
    if (const auto type = chooseScaleType(fpsKeisokuList)) {
        DataVI59W::SetScreenScaletype(*type);
        ScreenMana::ChangeScreenRate(*type, 0);
    }
}

float Title_FPSGet::GetFPS() const {
    // The best recent reading, so that a single stall does not count as a slow device.
    return std::ranges::max(fps3);
}

std::optional<int> Title_FPSGet::chooseScaleType(std::span<const float> samples) {
    Buckets counts{};
    // A rate of 30 gives index 2, the bucket below 40. The clamp puts very slow and very fast
    // rates into the end buckets.
    for (const float fps : samples)
        ++counts[static_cast<std::size_t>(std::clamp(engine::toInt(fps / 10) - 1, 0, 4))];
    const auto plain = [](int count) { return count; };
    const auto share = [&](int count) {
        return fmt::format("{:.2f}", count / static_cast<double>(samples.size()));
    };
    engine::log::info(fmt::format("合計:{} {}", samples.size(), listBuckets(counts, plain)));
    engine::log::info(listBuckets(counts, share));

    counts = weigh(counts);
    // Searching from the back settles a tie in favour of the faster bucket, and so of the finer
    // scale.
    const auto bucket =
        static_cast<int>(counts.rend() - std::max_element(counts.rbegin(), counts.rend())) - 1;
    engine::log::info(fmt::format("MaxID:{} 調整後 {}", bucket, listBuckets(counts, plain)));
    if (bucket == static_cast<int>(counts.size()) - 1) return {};
    // The slowest bucket gives type 5, and the one below 50 frames gives 2.
    return kCoarsestType - bucket;
}

void Title_FPSGet::onFrame() {
    ++frameCount;
    if (const double elapsed = engine::realTime() - prevTime; elapsed >= kShortestSample) {
        // Divides by the time of all pooled frames and restarts the count for the next reading.
        fps3[setfps] = static_cast<float>(std::exchange(frameCount, 0) / elapsed);
        setfps = (setfps + 1) % fps3.size();
        prevTime = engine::realTime();
    }
    if (isFpsKeisoku) fpsKeisokuList.push_back(GetFPS());
}
