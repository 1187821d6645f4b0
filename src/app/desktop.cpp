#include "app/desktop.h"

#include "app/game.h"
#include "engine/audio/device.h"
#include "engine/core/assets.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"

#include <chrono>
#include <csignal>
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

// As a phone app does in the background. It goes on drawing, since the window may be uncovered or resized.
void standStillUntilFocused(engine::Window& window, engine::Renderer& renderer, engine::AudioDevice& audio) {
    audio.setPaused(true);
    while (goesOn(window) && !window.focused()) {
        window.waitForEvents();
        renderer.drawToWindow();
    }
    audio.setPaused(false);
}

void runLoop(engine::World& world, engine::Window& window, engine::Renderer& renderer,
             engine::AudioDevice& audio) {
    world.draw = [&renderer] { renderer.drawToWindow(); };
    Clock::time_point previous = Clock::now() - kFrame;
    Clock::time_point due = Clock::now();
    while (goesOn(window)) {
        window.pumpEvents();
        if (!window.focused()) {
            standStillUntilFocused(window, renderer, audio);
            previous = Clock::now() - kFrame;
            continue;
        }
        const Clock::time_point now = Clock::now();
        world.step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        // Lost time is not made up for by a burst of short frames.
        due = std::max(due + kFrame, Clock::now() - kFrame / 2);
        std::this_thread::sleep_until(due);
    }
}

} // namespace

void playOnDesktop(Options options) {
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    if (options.settingsFile.empty()) options.settingsFile = defaultSettingsFile();
    endOnSignals();
    engine::device::setHeadless(false);
    const Environment environment(options);

    engine::Window window({.title = "Swordward", .fullscreen = options.fullscreen});
    if (const auto icon = engine::readPng(engine::assets::path("icon.png"))) window.setIcon(*icon);
    engine::Renderer renderer(window);
    engine::AudioDevice audio;

    Game game(environment, static_cast<std::int32_t>(std::random_device()()));
    runLoop(game.world(), window, renderer, audio);
}

} // namespace app
