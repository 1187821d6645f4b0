// The game as a player meets it, with every frame drawn.

#include "battle/battle_screen.h"
#include "battle/modes/normal_battle.h"
#include "battle/stage/backgrounds.h"
#include "bench/game/meter.h"
#include "bench/game/scenarios.h"
#include "engine/audio/device.h"
#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "map/route/node.h"
#include "map/route/route_map.h"
#include "shell/startup/startup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace bench {
namespace {

using drive::Session;

constexpr double kFrameMs = Session::kFrameSeconds * 1000;
// Stalls from this length on are listed on standard error.
constexpr double kNoticedStallMs = 50;
constexpr double kEndlessHp = 1e15;

// For the scenarios that start on the map and leave the title out.
app::Options onTheMap(const char* preset) {
    return {.overrides = {"debug.skipTitle=true"}, .preset = preset};
}

// Follows the route from stage 0, each time to the first next stage that has been played, and
// stops where none has. On a fork with several played branches, the order of `nextMap` decides.
int furthestStage() {
    const MapInfoOne_OPD* stage = MapRootSystemMana::inst->GetInfo(0);
    const auto wasPlayed = [](const MapInfoOne_OPD* next) { return next->playTimes() > 0; };
    while (std::ranges::any_of(stage->nextMap, wasPlayed))
        stage = *std::ranges::find_if(stage->nextMap, wasPlayed);
    return stage->MapInfoUID();
}

// A battle that cannot be lost.
void enterBattle(Session& session) {
    // The node's name on the map is made from the stage's id: 12 gives "Node12".
    const std::string node = "Node" + std::to_string(furthestStage());
    session.until(node);
    session.click(node);
    session.until("StagePreview");
    session.click("Start");
    session.until("battle");
    // The hero's health and its maximum are raised together, so it stands at full.
    MainBattleMana_NormalType::inst->HP = MainBattleMana_NormalType::inst->HPM = kEndlessHp;
}

void showBackground(int place) {
    BattleSceneMana::inst->battleMapMana->MapON(place, 0);
}

// One tap, and then 0.4 seconds of frames for what it sets off.
void swing(Session& session) {
    session.tap({0.5f, 0.7f});
    session.wait(0.4);
}

// Nothing shows but perhaps the word "loading".
bool isBlack(const engine::Picture& frame) {
    constexpr std::uint8_t kDark = 24;
    std::size_t lit = 0;
    // A pixel counts as lit when its brightest colour is above 24. The fourth byte, alpha, is left
    // out.
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4)
        lit += std::max({frame.pixels[i], frame.pixels[i + 1], frame.pixels[i + 2]}) > kDark;
    // Fewer than one pixel in a hundred may be lit. A frame of 540 by 960 has 518400 pixels, so
    // 5183 lit ones still pass as black and 5184 do not.
    return lit < frame.pixels.size() / 4 / 100;
}

// A button, and what it opens; with no button, the back key.
struct Step {
    // When this is empty, the step goes back instead of clicking.
    std::string_view button;
    std::string_view opens;
};

// Each step starts where the one before it ended, so the order matters, and a window added here
// needs its own step back. The first step starts from the map and the last returns to it, where
// the battle is entered. A tab may name the window that is already open.
constexpr Step kWindows[] = {
    {"Options", "OptionsMenu"},
    {"Records", "RecordsWindow"},
    {"", "OptionsMenu"},
    {"Collection", "CollectionBook"},
    {"SkillsTab", "CollectionBook"},
    {"", "OptionsMenu"},
    {"Licences", "MessageBox"},
    {"", "OptionsMenu"},
    {"", "map"},
    {"Status", "StatusWindow"},
    {"Cell1", "ItemDetail"},
    {"Confirm", "ItemList"},
    {"", "StatusWindow"},
    {"", "map"},
    {"Shop", "TownPicker"},
    {"Town0", "Town"},
    {"TownShopDoor", "TownShop"},
    {"Product0", "ItemDetail"},
    {"", "TownShop"},
    {"", "map"},
};

// Waits for the button before clicking, and then for what it opens. The 0.3 seconds at the end let
// the new window run for some frames while the caller's meter still counts them towards this step.
void take(Session& session, const Step& step) {
    if (step.button.empty()) {
        session.back();
    } else {
        session.until(step.button);
        session.click(step.button);
    }
    session.until(step.opens);
    session.wait(0.3);
}

} // namespace

Figures usualBattle() {
    Session session(onTheMap("level-60"));
    session.until("map");
    enterBattle(session);
    // The battle gets going before any frame is drawn or measured.
    session.wait(8);
    const engine::Renderer& renderer = session.drawEveryFrame();

    Figures figures;
    for (int place = 0; place < BattleMapList::kBackgrounds; ++place) {
        showBackground(place);
        // Putting up the background stays outside the meter, which is made only afterwards.
        session.wait(0.1);
        // A new one for each background, gone at the end of the round, so that frames of different
        // backgrounds never mix.
        const Meter meter(session);
        swing(session);
        const double median = meter.percentile(&Cost::wallMs, 0.5);
        // A figure starts at 0, and each background adds its share, so the sum is the mean of the
        // medians. With two backgrounds at 4 and 6 ms it would be 2 + 3 = 5.
        figures["median_ms"] += median / BattleMapList::kBackgrounds;
        // A share of 0 picks the cheapest frame.
        figures["best_ms"] += meter.percentile(&Cost::wallMs, 0) / BattleMapList::kBackgrounds;
        figures["draw_calls"] = std::max<double>(figures["draw_calls"], renderer.statistics().drawCalls);
        // Only a strictly heavier background takes the lead, so the first of equals is kept.
        if (median <= figures["heaviest_median_ms"]) continue;
        figures["heaviest_median_ms"] = median;
        figures["heaviest_background"] = place;
    }
    return figures;
}

Figures map() {
    Session session(onTheMap("level-250"));
    session.until("map");
    session.wait(2);
    const engine::Renderer& renderer = session.drawEveryFrame();
    // The first drawn frames pass before the meter starts.
    session.wait(0.2);

    // The second at rest and the four drags go into the same figures.
    const Meter meter(session);
    session.wait(1);
    for (int i = 0; i < 4; ++i)
        session.drag({0.5f, 0.8f}, {0.45f, 0.25f}, 0.5);
    return {{"median_ms", meter.percentile(&Cost::wallMs, 0.5)},
            {"best_ms", meter.percentile(&Cost::wallMs, 0)},
            {"main_thread_ms", meter.mean(&Cost::cpuMs)},
            {"draw_calls", renderer.statistics().drawCalls}};
}

// The clock is virtual, so the delay is what comes before the first frame and what frames take over their
// time.
Figures startUp() {
    // Taken before the session exists, so that building it counts as delay too.
    const Cost start = Cost::soFar();
    Session session({.preset = "level-250"});
    session.drawEveryFrame();
    double delayMs = (Cost::soFar() - start).wallMs;

    Meter meter(session);
    // Only the excess counts, and a quick frame pays nothing back. If a frame's time were 16 ms,
    // one of 20 would add 4 and one of 10 nothing.
    meter.onMeasured = [&](const Cost& frame) { delayMs += std::max(frame.wallMs - kFrameMs, 0.0); };
    session.waitFor("the title", [] { return GameInit::inst->finished(); });
    return {{"timed_steps_ms", engine::gameTime() * 1000},
            {"delay_ms", delayMs},
            {"main_thread_ms", (Cost::soFar() - start).cpuMs}};
}

Figures roundTrip() {
    // Sound takes its time and memory, but is not heard.
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Made after the variable is set, because OpenAL Soft reads it when it starts, and before the
    // session, so that it outlives it.
    const engine::AudioDevice audio;
    Session session({.preset = "level-60"});
    const engine::Renderer& renderer = session.drawEveryFrame();
    session.waitFor("the title", [] { return GameInit::inst->finished(); });

    Figures figures;
    // Names the step under way for the listener below, which sees each change. While it is empty,
    // no stall is recorded.
    std::string_view doing = "title";
    Meter meter(session);
    meter.onMeasured = [&](const Cost& frame) {
        // The frame's own CPU time decides, so one that only waited is no stall. Reading the
        // picture back is costly and comes last, for slow frames alone. It happens after the cost
        // was taken and does not add to it.
        if (frame.cpuMs < kFrameMs || doing.empty() || isBlack(renderer.readFrame())) return;
        // The two maxima may come from different frames. With no stall at all, neither figure is
        // there.
        figures["stall_ms"] = std::max(figures["stall_ms"], frame.wallMs);
        figures["stall_main_thread_ms"] = std::max(figures["stall_main_thread_ms"], frame.cpuMs);
        if (frame.cpuMs > kNoticedStallMs)
            fmt::print(stderr, "{}: {:.0f} ms, {:.0f} ms of them on the main thread, {} assets\n", doing,
                       frame.wallMs, frame.cpuMs, frame.assetLoads);
    };
    session.wait(3);
    session.tap({0.5f, 0.5f});
    session.until("title");
    doing = "map";
    take(session, {"Start", "map"});
    for (const Step& step : kWindows) {
        // Set before the step is taken, so that a stall while the window opens goes under its
        // name.
        doing = step.opens;
        take(session, step);
    }

    doing = "battle";
    enterBattle(session);
    for (int i = 0; i < 25; ++i)
        swing(session);
    // A battle's background is put up behind the black.
    doing = "";
    // Stalls are muted here, but what the backgrounds load still counts towards the peak memory.
    for (int place = 0; place < BattleMapList::kBackgrounds; ++place) {
        showBackground(place);
        session.wait(0.2);
    }
    doing = "result";
    MainBattleMana_NormalType::inst->Debug_Clear();
    session.until("StageClear");
    take(session, {"Next", "map"});

    // The peak covers the whole life of the process, so anything run earlier in it would count as
    // well.
    figures["peak_mb"] = peakMegabytes();
    return figures;
}

} // namespace bench
