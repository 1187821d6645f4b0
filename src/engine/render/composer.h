// Turns what a camera sees into batches: sorts the drawables and lays the masks that each one needs.
#pragma once

#include "engine/device/screen.h"
#include "engine/render/batcher.h"

namespace engine {

class Camera;
class Drawable;
class SpriteMask;

class Composer {
public:
    // The result holds until the next call.
    const Batcher& compose(const Camera& camera, int frameHeight = screen::height());

private:
    void gather(const Camera& camera);
    void layMasksFor(int order);
    void draw(Drawable& drawable, Masking masking);

    Batcher batcher_;
    std::vector<Drawable*> drawables_;
    std::vector<SpriteMask*> masks_;
    std::vector<SpriteMask*> masksWanted_;
    std::vector<SpriteMask*> masksLaid_;
    bool anyLaid_ = false;
};

} // namespace engine
