/*
 * Writes log lines, measures titled sections and turns numbers into short texts. TimeLogStart
 * stores a start time under its title, and TimeLogEnd looks it up, logs the seconds and removes
 * it, so both calls need exactly the same title.
 */
#include "shell/util/log.h"

#include "engine/core/log.h"
#include "engine/device/memory.h"
#include "shell/util/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace QVRLog {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Sections with different titles may overlap; starting a title again replaces its earlier time.
engine::OrderedMap<std::string, Stopwatch::time_point> stopwatchDict;

std::string usageText(engine::MemoryUse use) {
    constexpr double kMebibyte = 1048576;
    const auto used = static_cast<double>(use.used);
    const auto size = static_cast<double>(use.size);
    // A size of 0 shows 0.0% instead of dividing by it. 512 MiB of 2048 reads "512.00/2048.00 MiB
    // (25.0%)".
    return fmt::format("{:.2f}/{:.2f} MiB ({:.1f}%)", used / kMebibyte, size / kMebibyte,
                       size > 0 ? used * 100 / size : 0.0);
}

} // namespace

void Log(std::string_view str) {
    engine::log::info(str);
}

void LogError(std::string_view str) {
    engine::log::error(str);
}

std::string strArrayCh2(std::span<const int> t) {
    // Shrinks the view, not the caller's data: 3,0,5,0,0 gives "[3,0,5]", and zeros alone give
    // "[]".
    while (!t.empty() && t.back() == 0)
        t = t.first(t.size() - 1);
    return GetStr(t);
}

int times(std::span<const int> t) {
    return static_cast<int>(std::ranges::count_if(t, [](int element) { return element > 0; }));
}

int sum(std::span<const int> t, int p) {
    int total = 0;
    for (auto i = static_cast<std::size_t>(p); i < t.size(); ++i)
        if (t[i] != -1) total += t[i];
    return total;
}

void TimeLogStart(std::string_view title, int sankaku, std::string_view addStr) {
    Log(fmt::format("{0}{1} START{0}{2}", QVRStr::repeated("▼", sankaku), title, addStr));
    // Taken after the start line is logged, so that writing it is not measured.
    stopwatchDict[std::string(title)] = Stopwatch::now();
}

void TimeLogEnd(std::string_view title, int sankaku) {
    const std::string key(title);
    const auto* start = stopwatchDict.find(key);
    if (!start) return LogError("No timed section is running under the title " + key);
    // Read before the erase below, because `start` points into the dictionary.
    const std::chrono::duration<float> elapsed = Stopwatch::now() - *start;
    stopwatchDict.erase(key);
    Log(fmt::format("{0}{1} END   {0} [処理時間:{2}]", QVRStr::repeated("▲", sankaku), title,
                    engine::toText(elapsed.count())));
}

std::string GetMemoryText() {
    return fmt::format("heap {}, process {}", usageText(engine::heapMemory()),
                       usageText(engine::processMemory()));
}

void Memori() {
    Log("メモリ:" + GetMemoryText());
}

} // namespace QVRLog
