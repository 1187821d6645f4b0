/*
 * Emits particles in cycles, moves and ages them once a frame, and draws each as a quad.
 * onAfterFrame() moves the old ones before it emits, so a new one is first drawn where it was
 * born, at age 0. Particles are kept in the node's space, or in the world's if style.worldSpace is
 * set, and newParticle(), moveParticles() and draw() must agree on which.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// An inactive child hides everything below it. The node that it starts from is not asked whether
// it is active itself.
template <class Visit>
void forEachSystem(const Node& node, const Visit& visit) {
    for (Component* component : node.components()) {
        auto* system = dynamic_cast<ParticleSystem*>(component);
        if (system && system->enabled()) visit(*system);
    }
    for (const Node* child : node.children()) {
        if (child->activeSelf()) forEachSystem(*child, visit);
    }
}

float pick(Between range) {
    return cosmeticRandom().range(range.from, range.to);
}

// Before the first key and after the last, the end values hold. Between them, keys at 0.6 and 1
// give a share of 0.8 the even mix of both. The next key lies strictly above the share and the
// last one at or below it, so two keys at one share make a jump and not a division by zero.
template <class Value>
Value valueAt(const std::vector<LifeKey<Value>>& keys, float share, Value unchanged) {
    if (keys.empty()) return unchanged;
    const auto next = std::ranges::upper_bound(keys, share, {}, &LifeKey<Value>::share);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    return lerp(last->value, next->value, (share - last->share) / (next->share - last->share));
}

// The determinant is the factor for areas, so its root is one for lengths: a scale of 2 by 8 gives
// 4. A mirrored node has a negative one.
float averageScale(const Affine& toWorld) {
    return std::sqrt(std::abs(toWorld.determinant()));
}

Vec2 birthplace(const ParticleStyle& style, Vec2 outward) {
    if (style.shape == ParticleStyle::Shape::Ring) return outward * style.extent;
    // The root spreads births evenly over the area: a quarter of them fall within half the radius,
    // which holds a quarter of the disc.
    if (style.shape == ParticleStyle::Shape::Disc) return outward * style.extent * std::sqrt(pick({0, 1}));
    const float x = pick({-1, 1});
    const float y = pick({-1, 1});
    return Vec2(x, y) * style.extent;
}

const Sprite& spriteAt(const ParticleStyle& style, float share) {
    if (style.frames.empty()) return style.sprite ? *style.sprite : *whiteSprite();
    // Of 4 frames, a share of 0.5 shows the one at index 2. The limit below keeps a share of 1 on
    // the last.
    const auto frame = toInt<std::size_t>(share * static_cast<float>(style.frames.size()));
    return *style.frames[std::min(frame, style.frames.size() - 1)];
}

Affine placeOf(const Particle& particle, const ParticleStyle& style, float scale) {
    if (style.stretch <= 0) return Affine::from(particle.position, particle.rotation, Vec2(scale));
    const Vec2 v = particle.velocity;
    // Without a velocity there is no direction to take, and atan2 would turn the particle to the
    // right.
    const float heading = v == Vec2() ? particle.rotation : std::atan2(v.y, v.x) * kRadiansToDegrees;
    return Affine::from(particle.position, heading, {scale * style.stretch, scale});
}

void makeRoom(std::vector<Particle>& particles, const ParticleStyle& style) {
    particles.reserve(static_cast<std::size_t>(style.mostAlive()));
}

} // namespace

// A loop of 1 second with a burst of 10, a rate of 4 and lifetimes up to 2.5 has at most 4 bursts
// alive, so 40 particles, and 10 from the rate; with the 2 spare that makes 52.
int ParticleStyle::mostAlive() const {
    const float longest = std::max(lifetime.from, lifetime.to);
    // A burst comes at the start of every cycle of a loop, and a particle may outlive several of them.
    const float bursts = looping && duration > 0 ? std::ceil(longest / duration) + 1 : 1;
    const float streamed = std::ceil(rate * (looping ? longest : std::min(longest, duration)));
    // Frames round both ways: the rate's fraction is paid out with a later frame, and the oldest particle
    // may live into the frame after its last.
    const float most = static_cast<float>(burst) * bursts + streamed + 2;
    return std::clamp(toInt(most), 0, std::max(maxParticles, 0));
}

ParticleSystem::ParticleSystem(ParticleStyle emitted, int drawOrder) : style(std::move(emitted)) {
    order = drawOrder;
    // Now, so that a pooled effect allocates nothing when it first plays.
    makeRoom(particles_, style);
}

void ParticleSystem::play() {
    forEachSystem(node(), [](ParticleSystem& system) {
        // The style may have changed since it was made.
        makeRoom(system.particles_, system.style);
        system.emitting_ = system.burstDue_ = true;
        system.sincePlay_ = system.owed_ = 0;
    });
}

void ParticleSystem::stop() {
    forEachSystem(node(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::clear() {
    forEachSystem(node(), [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::isPlaying() const {
    bool playing = false;
    forEachSystem(node(), [&](const ParticleSystem& system) {
        playing |= system.emitting_ || !system.particles_.empty();
    });
    return playing;
}

// What does not fit under maxParticles is dropped, not put off.
void ParticleSystem::emit(int count) {
    for (; count > 0 && std::ssize(particles_) < style.maxParticles; --count)
        particles_.push_back(newParticle());
}

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    if (playOnEnable) play();
}

void ParticleSystem::onAfterFrame() {
    if (!particles_.empty()) moveParticles(deltaTime());
    if (emitting_) runCycle(deltaTime());
}

void ParticleSystem::onDisable() {
    Drawable::onDisable();
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::draw(Batcher& batcher) {
    // These particles already have world positions, so the node's transform must not be applied
    // again.
    if (style.worldSpace) batcher.setSpace({});
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.lifetime;
        const Sprite& sprite = spriteAt(style, share);
        const float width = particle.size * valueAt(style.sizeOverLife, share, 1.0f);
        // A width of 8 for a sprite 32 wide gives a scale of 0.25, which serves for both axes and
        // so keeps the sprite's shape.
        const Affine place = placeOf(particle, style, width / sprite.size.x);
        Quad quad =
            makeQuad(sprite.rect(), sprite.uv, particle.color * valueAt(style.colorOverLife, share, kWhite));
        for (Vertex& corner : quad)
            corner.position = place.point(corner.position);
        batcher.setMaterial(style.material, sprite);
        batcher.quad(*sprite.texture, quad);
    }
}

Particle ParticleSystem::newParticle() const {
    Particle particle;
    Vec2 heading = rotated({1, 0}, pick({0, 360}));
    particle.position = birthplace(style, heading);
    // A particle born right on the origin, as all are when there is no extent, keeps its random
    // heading, so they spray all round.
    if (particle.position != Vec2()) heading = normalized(particle.position);
    if (style.direction) heading = rotated({1, 0}, pick(*style.direction));
    particle.velocity = heading * pick(style.speed);
    particle.size = pick(style.size);
    particle.rotation = pick(style.rotation);
    particle.spin = pick(style.spin);
    particle.lifetime = pick(style.lifetime);
    particle.color = lerp(style.startColor, style.otherStartColor.value_or(style.startColor), pick({0, 1}));

    if (style.worldSpace) {
        const Affine& toWorld = node().toWorld();
        particle.position = toWorld.point(particle.position);
        particle.velocity = toWorld.vector(particle.velocity);
        particle.size *= averageScale(toWorld);
    }
    return particle;
}

void ParticleSystem::moveParticles(float seconds) {
    const Affine& toWorld = node().toWorld();
    const Vec2 worldGravity = style.gravity * averageScale(toWorld);
    // In the node's space the pull must be turned back by the inverse, or it would turn with the
    // node.
    const Vec2 gravity = style.worldSpace ? worldGravity : toWorld.inverse().vector(worldGravity);
    // Two frames of half the length keep as much speed as one whole frame, so the drag does not
    // depend on the frame rate.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::runCycle(float seconds) {
    // Time spent in the delay earns nothing. With a delay of 0.5, a frame that goes from 0.4 to
    // 0.6 pays the rate for 0.1 seconds only.
    const float before = std::max(sincePlay_ - style.startDelay, 0.0f);
    sincePlay_ += seconds;
    const float now = sincePlay_ - style.startDelay;
    if (now < 0) return;

    if (std::exchange(burstDue_, false)) emit(style.burst);
    // At a rate of 30 and 60 frames a second, each frame adds half a particle, so one is emitted
    // every second frame. Without looping, the time past the duration is not paid.
    owed_ += style.rate * std::max((style.looping ? now : std::min(now, style.duration)) - before, 0.0f);
    const int due = toInt(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);

    if (now < style.duration) return;
    emitting_ = style.looping;
    // A loop with no duration is a steady stream, which has its burst only once.
    burstDue_ = style.duration > 0;
    // The overshoot is carried over: with a duration of 1, a cycle that has reached 1.25 goes on
    // at 0.25, for which the rate is already paid. Starting from the delay's end means that a loop
    // waits out its delay only once.
    sincePlay_ = style.startDelay + (style.duration > 0 ? std::fmod(now, style.duration) : 0);
}

} // namespace engine
