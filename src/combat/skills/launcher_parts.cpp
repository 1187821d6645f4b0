/*
 * Builds the pieces that skill layouts share: pictures looked up in one folder, child nodes that
 * carry a sprite or a particle system, and two ready particle styles. The styles are returned by
 * value, so a layout can change its copy before handing it to addParticles.
 */
#include "combat/skills/launcher_parts.h"

#include <cmath>

using engine::Between;
using engine::Node;
using engine::ParticleStyle;

namespace skill {
namespace {

// Callers give the bare name; a name that already holds the folder would get it twice.
std::string inFolder(std::string_view name) {
    return "effects/skills/" + std::string(name);
}

} // namespace

const engine::Sprite* picture(std::string_view name) {
    return engine::sprite(inFolder(name));
}

SpriteFrames frames(std::string_view name) {
    return engine::spriteFrames(inFolder(name));
}

engine::SpriteRenderer& addSprite(Node& parent, const engine::Sprite* shown, int order,
                                  const engine::Material& material) {
    auto& sprite = parent.addChild("Sprite").add<engine::SpriteRenderer>(shown, order);
    sprite.material = material;
    return sprite;
}

engine::ParticleSystem& addParticles(Node& parent, int order, ParticleStyle style) {
    // Replaces whatever material the given style had, so a style can't choose another one by this
    // way.
    style.material = engine::kAdditive;
    return parent.addChild("Particles").add<engine::ParticleSystem>(std::move(style), order);
}

// The cap follows from the rate: 25 a second living at most 0.3 seconds are 7.5 at once, rounded
// up to 8, and one more makes 9. A longer life needs a higher cap, which is why both use the same
// constant.
ParticleStyle glitterTrail(float rate, Between size) {
    constexpr float kLongestLife = 0.3f;
    return {.sprite = picture("glint"),
            .looping = true,
            .rate = rate,
            // What the rate keeps alive, and one more.
            .maxParticles = static_cast<int>(std::ceil(rate * kLongestLife)) + 1,
            .extent = {5, 5},
            .worldSpace = true,
            .lifetime = {0.18f, kLongestLife},
            .speed = {5, 35},
            .size = size,
            .rotation = {0, 90},
            .sizeOverLife = {{0, 1}, {1, 0.2f}}};
}

// The directions lie between 15 and 165 degrees, so each streak starts upward, and gravity then
// turns it down. Looping and rate keep the style's defaults.
ParticleStyle fountain(Between speed, Between size) {
    return {.sprite = picture("spark"),
            .lifetime = {0.25f, 0.48f},
            .speed = speed,
            .direction = Between(15, 165),
            .gravity = {0, -700},
            .drag = 1.5f,
            .size = size,
            .stretch = 3.5f,
            .sizeOverLife = {{0, 1}, {1, 0.4f}}};
}

} // namespace skill
