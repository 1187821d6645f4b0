// The shader programs: one for each combination of effects that is asked for, built on first use, because
// software GL pays for every branch of a shader whether it is taken or not.
#pragma once

#include "engine/render/batcher.h"

#include <array>

namespace engine {

class Shaders {
public:
    // Throws std::runtime_error when the plain program does not build.
    Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    void setView(const Rect& view);
    void usePlain(bool flashes);
    // Keeps only the mostly opaque part of the texture.
    void useMask();
    void useEffect(const Batcher::Effect& effect);

private:
    static constexpr unsigned kVariants = 64;
    static constexpr unsigned kNoVariant = kVariants;

    unsigned use(unsigned features);

    std::array<unsigned, kVariants> programs_{};
    unsigned inUse_ = kNoVariant;
    Rect view_;
};

} // namespace engine
