// Random input, to find what nobody thought of trying.
#pragma once

#include "drive/session.h"
#include "engine/core/random.h"

namespace drive {

class Monkey {
public:
    // It has a generator of its own, so that it does not change the game's luck.
    Monkey(Session& session, std::int32_t seed) : session_(session), random_(seed) {}

    // Taps, drags and back keys. It never says yes to quitting.
    void act(int inputs);

private:
    void actOnce();
    void declineToQuit();
    engine::Vec2 anywhere();
    engine::Vec2 somewhereWorthTapping();

    Session& session_;
    engine::Random random_;
};

} // namespace drive
