#include "app/desktop.h"

#include "app/frame_pacing.h"
#include "app/game.h"
#include "engine/audio/device.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "shell/startup/startup.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <thread>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

volatile std::sig_atomic_t signalled = 0;

void endOnSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { signalled = 1; });
    std::signal(SIGPIPE, SIG_IGN);
}

bool goesOn(const engine::Window& window) {
    return !signalled && !window.closeRequested() && !engine::quitRequested();
}

// Draws only when something has happened, since the window may be uncovered or resized.
void standStill(engine::Window& window, engine::Renderer& renderer, const engine::Callback<bool()>& until) {
    while (goesOn(window) && !until()) {
        if (window.waitForEvents()) renderer.drawToWindow();
    }
}

// As a phone app does in the background.
void standStillUntilFocused(engine::Window& window, engine::Renderer& renderer, engine::AudioDevice& audio) {
    audio.setPaused(true);
    standStill(window, renderer, [&window] { return window.focused(); });
    audio.setPaused(false);
}

// Nothing moves on after a failure: its line stays until the player closes the window or presses the back
// key, which the scene answers. A frame is run only when something has happened.
void standStillUntilClosed(engine::Window& window, engine::World& world) {
    while (goesOn(window)) {
        if (window.waitForEvents()) world.step();
    }
}

void runLoop(Game& game, engine::Window& window, engine::Renderer& renderer, engine::AudioDevice& audio) {
    engine::World& world = game.world();
    world.draw = [&renderer] { renderer.drawToWindow(); };
    FramePacer pacer(Clock::now());
    Clock::time_point previous = Clock::now() - kFrame;
    while (goesOn(window)) {
        window.pumpEvents();
        if (!window.focused()) {
            standStillUntilFocused(window, renderer, audio);
            previous = Clock::now() - kFrame;
            continue;
        }
        if (!game.startup().failure().empty()) {
            audio.setPaused(true);
            return standStillUntilClosed(window, world);
        }
        const Clock::time_point now = Clock::now();
        world.step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        pacer.setRefreshRate(window.refreshRate());
        std::this_thread::sleep_until(pacer.next(Clock::now()));
    }
}

engine::Window::Options windowOptions(const Options& options) {
    return {.title = "Swordward", .fullscreen = options.fullscreen};
}

void showIcon(engine::Window& window) {
    if (const auto icon = engine::readPng(engine::assets::path("icon.png"))) window.setIcon(*icon);
}

// A failure before the game's scene exists, shown as the game shows its own. It has been told on standard
// error already, so a desktop with no room for a window adds nothing to it.
void showFailure(const Options& options, std::string_view line) {
    try {
        engine::screen::setPhone(options.phone);
        engine::Window window(windowOptions(options));
        showIcon(window);
        engine::Renderer renderer(window);
        engine::World world;
        world.draw = [&renderer] { renderer.drawToWindow(); };
        buildFailureScene(world.root(), line);
        world.step();
        standStillUntilClosed(window, world);
    } catch (const std::exception&) {
    }
}

} // namespace

int playOnDesktop(Options options) {
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    if (options.settingsFile.empty()) options.settingsFile = defaultSettingsFile();
    endOnSignals();
    engine::device::setHeadless(false);
    std::optional<Environment> environment;
    try {
        environment.emplace(options);
    } catch (const std::exception& error) {
        const std::string line = startupFailureLine(error.what());
        fmt::print(stderr, "{}\n", line);
        showFailure(options, line);
        return 1;
    }

    engine::Window window(windowOptions(options));
    showIcon(window);
    engine::Renderer renderer(window);
    engine::AudioDevice audio;

    Game game(*environment, static_cast<std::int32_t>(std::random_device()()));
    runLoop(game, window, renderer, audio);
    return game.startup().failure().empty() ? 0 : 1;
}

} // namespace app
