// The real game with no window, on a virtual clock, and a hand to play it with. All input takes the path of a
// real mouse. Places are fractions of the screen from its top left. The driver and the tests both use it.
#pragma once

#include "app/game.h"
#include "drive/view.h"
#include "engine/core/random.h"

#include <memory>
#include <stdexcept>

namespace engine {
class Renderer;
}

namespace drive {

// What was asked for could not be done.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // What a tap takes: a frame each to touch, hold and let go.
    static constexpr double kTapSeconds = 3 * kFrameSeconds;
    static constexpr double kUsualPatience = 60;

    explicit Session(const app::Options& options = {});
    ~Session();

    // A frame of the usual length may last the longest that the game allows instead: see stutter(). Gives how
    // many usual frames it stood for.
    int frame(double seconds = kFrameSeconds);
    // Runs frames for that long.
    void wait(double seconds);
    // Runs until `condition` holds. Throws Failure, naming `what`, when it has not after `seconds`.
    void waitFor(std::string_view what, const engine::Callback<bool()>& condition,
                 double seconds = kUsualPatience);
    // Runs until that screen, window or button can take input.
    void until(std::string_view name, double seconds = kUsualPatience);

    void tap(engine::Vec2 place);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void back();
    void type(std::string_view text);
    // Taps the centre of the visible button of that name or caption.
    void click(std::string_view name);

    // Writes the screen as a PNG, 540 wide.
    void shot(const std::string& file);

    // From now on the game's own captures wait for the next shot, which makes long runs much faster.
    void skipCaptures();

    // From now on a frame of the usual length lasts the longest that the game allows, with that chance, as on
    // a device that stalls now and then. Its own generator keeps the game's luck and the replies repeatable.
    void stutter(double chance) { stutterChance_ = chance; }

    // Whether the game has ended itself; after that, frames do nothing.
    bool hasQuit() const;

    const app::Environment& environment() const { return environment_; }

    // Draws every frame from now on, to its last pixel, and not only those that are captured.
    engine::Renderer& drawEveryFrame();
    // For measuring: called on either side of each frame.
    engine::Action beforeFrame;
    engine::Action afterFrame;

private:
    struct Screen;

    engine::Renderer& renderer();
    void draw();

    app::Environment environment_;
    engine::Random stutterRandom_;
    double stutterChance_ = 0;
    std::unique_ptr<Screen> screen_; // made when something is first drawn
    app::Game game_;
};

} // namespace drive
