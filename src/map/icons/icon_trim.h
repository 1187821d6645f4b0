// The parts of a node's icon whose colours tell its state: the frame, and the lines to its successors.
#pragma once

#include "map/icons/icon_state.h"
#include "shell/widgets/gradient_color.h"

namespace engine {
class Image;
}

// The frame: red while the node is playable, blue once cleared, gold for an open town and else black.
class MapSelectIcoButtonOne_Huti : public GradientSpriteColor {
public:
    explicit MapSelectIcoButtonOne_Huti(engine::Image& frame);

    void SetColor(TENum::ChangeColorType state, bool isTown);
    void SetAnimeColor(TENum::ChangeColorType state, bool isTown, float animeTime2);
    // One step of its idle glimmer.
    void breathe(float seconds, bool isTown);

private:
    void stopChanging();
    void fadeTo(TENum::ChangeColorType state, bool isTown, float seconds);

    engine::Image& image;
    bool isAnimeing = false;
    float time;
};

// A line: grey until its own node is cleared, then reddish toward a node still to clear and else bluish.
class MapSelectIcoButtonOne_Line : public GradientSpriteColor {
public:
    explicit MapSelectIcoButtonOne_Line(engine::Image& line) : image(line) {}

    void SetColor(TENum::ChangeColorType state, int nextClearTimes);
    void SetAnimeColor(TENum::ChangeColorType state, int nextClearTimes, float animeTime1);

private:
    void begin(TENum::ChangeColorType state);

    engine::Image& image;
};
