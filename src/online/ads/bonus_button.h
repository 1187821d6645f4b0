// The map's bonus button, which offers a crystal for a video. QVRMovieRewardMana says when it shows.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Group;
}

class MapSelectMovieRewardButton : public engine::Component {
public:
    engine::Group* cg = nullptr;

    bool IsON() const { return isON; }
    // Fade it in and out; `noAnime` hides it at once.
    void ON();
    void OFF(bool noAnime);

    // Makes the offer.
    void BUTTON_ON();

    void onFrame() override;

private:
    // Hands over the crystal.
    static void MovieComp();

    bool isON = false;
    float shakeTime = 0;
};
