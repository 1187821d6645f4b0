/*
 * Steps the real game frame by frame and feeds it pointer, key and text input. Waits and gestures
 * all go through frame(), the one place where the world advances and where stalls and the
 * measuring hooks apply. Durations are counted in frames of a sixtieth of a second, not by the
 * wall clock. The window and renderer are made at the first draw, so a run that draws nothing does
 * without them.
 */
#include "drive/session.h"

#include "data/localize.h"
#include "drive/presets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/capture.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "online/player_ids.h"
#include "save/options.h"
#include "shell/startup/startup.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

using engine::Vec2;
namespace feed = engine::input::feed;

namespace drive {
namespace {

constexpr int kShotWidth = 540;
constexpr double kVirtualEpoch = 1'750'000'000; // a Sunday in June 2025

Vec2 fromBottomLeft(Vec2 place) {
    return {place.x, 1 - place.y};
}

// Rounds to the nearest frame, so 0.25 s is 15 frames and 0.004 s is none.
int framesIn(double seconds) {
    return engine::roundToInt(seconds / Session::kFrameSeconds);
}

L::E parseLanguage(const std::string& code) {
    const L::E language = L::fromCountryCode(code);
    if (!code.empty() && language == L::E::None) throw Failure("there is no language called " + code);
    return language;
}

} // namespace

// The renderer is built on the window, so the window must be declared first; it is then also
// destroyed last.
struct Session::Screen {
    engine::Window window{{.offscreen = true}};
    engine::Renderer renderer{window};
};

Session::Session(const app::Options& options)
    : environment_(options), stutterRandom_(options.seed), game_(environment_, options.seed) {
    // A player's game runs with the log off, but whoever drives it wants to see what went wrong.
    engine::log::setEnabled(true);
    engine::clock::useVirtualCalendar(kVirtualEpoch);
    // Each request keeps the game's own limit, so that a slow service fails as it would for a player.
    engine::net::HttpClient::lockstepSeconds = std::numeric_limits<double>::infinity();
    PlayerIDMana::makeIdsFromSeed(options.seed);
    // Frames are drawn only when a capture waits for one, which spares the other frames the cost
    // of rendering.
    game_.world().draw = [this] {
        if (engine::Capture::anyPending()) draw();
    };
    game_.startup().chosenLanguage = parseLanguage(options.language);
    // The preset is looked up here, so an unknown name throws from the constructor, but it is
    // written only once the saves are loaded.
    game_.startup().onSavesLoaded = [language = game_.startup().chosenLanguage,
                                     preset = findPreset(options.preset)] {
        if (language != L::E::None) DataVI59W::SetLen(static_cast<int>(language));
        preset();
    };
}

// Defined here because the unique_ptr needs the complete Screen to delete it.
Session::~Session() = default;

// After quitting it still returns 1, so that loops which count frames down come to an end.
int Session::frame(double seconds) {
    if (hasQuit()) return 1;
    // The random number is drawn last, so none is used up while stuttering is off or a frame has a
    // length of its own.
    const bool stutters =
        stutterChance_ > 0 && seconds == kFrameSeconds && stutterRandom_.value() < stutterChance_;
    if (stutters) seconds = engine::kLongestFrame;
    beforeFrame();
    game_.world().step(seconds);
    afterFrame();
    return stutters ? framesIn(seconds) : 1;
}

void Session::wait(double seconds) {
    for (int left = framesIn(seconds); left > 0;)
        left -= frame();
}

void Session::waitFor(std::string_view what, const engine::Callback<bool()>& condition, double seconds) {
    // A stall can take the count below zero, hence the test for <= 0. The condition is looked at
    // first, so one that already holds costs no frame, and one that comes with the last frame
    // still counts.
    for (int left = framesIn(seconds); !condition(); left -= frame()) {
        if (!game_.startup().failure().empty()) throw Failure(game_.startup().failure());
        if (left <= 0 || hasQuit()) throw Failure(fmt::format("{} did not come within {} s", what, seconds));
    }
}

// A button counts once it and the window round it have come to rest.
void Session::until(std::string_view name, double seconds) {
    Vec2 lastCorner{-1, -1};
    const auto ready = [&] {
        const View view = View::take();
        if (view.isReady(name)) return true;
        const SeenButton* button = view.button(name);
        // A front window of that name has to pass isReady; a button that shares its name is not
        // enough.
        if (!button || !button->reachable || (!view.windows.empty() && view.windows.front()->name() == name))
            return false;
        // Swaps in the new corner and compares it with the one from the look before, so a moving
        // button is not ready until two looks agree.
        return std::exchange(lastCorner, button->rect.min) == button->rect.min;
    };
    waitFor(name, ready, seconds);
}

void Session::tap(Vec2 place) {
    drag(place, place, 0);
}

void Session::drag(Vec2 from, Vec2 to, double seconds) {
    feed::press(fromBottomLeft(from));
    frame();
    // At least one step is needed for the pointer to reach `to`. A drag of 0.05 s takes 3 steps,
    // at a third, two thirds and the whole way, plus a frame each for press and release.
    const int steps = std::max(framesIn(seconds), 1);
    for (int i = 1; i <= steps; ++i) {
        feed::movePointer(
            fromBottomLeft(engine::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
        frame();
    }
    feed::release(fromBottomLeft(to));
    frame();
}

void Session::back() {
    feed::back();
    frame();
}

void Session::type(std::string_view text) {
    feed::edit(engine::input::Edit::Kind::Insert, text);
    frame();
}

void Session::click(std::string_view name) {
    const View view = View::take();
    const SeenButton* button = view.button(name);
    if (!button) throw Failure(fmt::format("no button called {} is showing", name));
    tap(button->rect.center());
}

void Session::shot(const std::string& file) {
    draw();
    if (!engine::writePng(renderer().readFrame(), file)) throw Failure("cannot write " + file);
}

void Session::skipCaptures() {
    game_.world().draw = [] {};
}

bool Session::hasQuit() const {
    return engine::quitRequested();
}

engine::Renderer& Session::drawEveryFrame() {
    // This replaces the draw function set by the constructor or by skipCaptures(); whichever is
    // set last applies.
    game_.world().draw = [this] {
        draw();
        renderer().finish();
    };
    return renderer();
}

engine::Renderer& Session::renderer() {
    if (!screen_) screen_ = std::make_unique<Screen>();
    return screen_->renderer;
}

void Session::draw() {
    const engine::screen::Phone& phone = engine::screen::phone();
    // The height follows the phone's proportions: 1080 by 2340 is drawn as 540 by 1170.
    renderer().draw(kShotWidth, kShotWidth * phone.height / phone.width);
}

} // namespace drive
