// What a particle system emits. Lengths are in its node's units, times in seconds and angles in degrees.
// Made for designated initialisers: `{.sprite = spark, .burst = 12, .speed = {80, 160}}`.
#pragma once

#include "engine/render/material.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Sprite;

// Each particle draws its own value between the two ends.
struct Between {
    Between(float both) : from(both), to(both) {}
    Between(float low, float high) : from(low), to(high) {}

    float from;
    float to;
};

// A value at a share of a particle's life. Keys go in rising order, with straight lines between them.
template <class Value>
struct LifeKey {
    float share;
    Value value;
};
using ColorOverLife = std::vector<LifeKey<Color>>;
using SizeOverLife = std::vector<LifeKey<float>>;

struct ParticleStyle {
    // Where particles are born, round the node's origin, within `extent` of it along each axis.
    enum class Shape { Box, Disc, Ring };

    // Null is a plain square.
    const Sprite* sprite = nullptr;
    // When given, these are shown in turn over each particle's life instead.
    std::span<const Sprite* const> frames;
    Material material;

    // One cycle emits `burst` particles at its start and `rate` a second for `duration`.
    float startDelay = 0;
    float duration = 0;
    bool looping = false;
    int burst = 0;
    float rate = 0;
    int maxParticles = 256;

    Shape shape = Shape::Disc;
    Vec2 extent;
    // Particles stay where they were born when the node moves on.
    bool worldSpace = false;

    Between lifetime = 1;
    Between speed = 0;
    // Counter-clockwise from the right. Unset, they fly straight away from the origin.
    std::optional<Between> direction;
    // Along the world's axes, however the node is turned.
    Vec2 gravity;
    // How fast they slow down: the share of their speed lost each second, compounded.
    float drag = 0;

    // The width; the height follows the sprite's shape.
    Between size = 10;
    Between rotation = 0;
    Between spin = 0;
    // Above 0, each particle points its right side the way it flies and is this many times as long. One that
    // stands still points it at its rotation. It is stretched away from its pivot.
    float stretch = 0;

    Color startColor;
    // When set, each particle starts somewhere between the two colours.
    std::optional<Color> otherStartColor;
    // These multiply the start values. Empty changes nothing.
    ColorOverLife colorOverLife{{0, kWhite}, {0.6f, kWhite}, {1, kWhite.withAlpha(0)}};
    SizeOverLife sizeOverLife;

    // The most particles that can be alive at once when each cycle runs to its end, within `maxParticles`.
    // Playing again before the last particles have died can make more.
    int mostAlive() const;
};

} // namespace engine
