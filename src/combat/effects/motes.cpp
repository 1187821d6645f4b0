/*
 * Keeps a crowd of drifting motes: scatter() makes and places them, and step() advances the even
 * and the odd ones in separate turns, each step altering a mote's drift at random and mostly
 * moving it. A sword blast is worked out on a worker thread from positions copied into job_, and
 * the pushes are added to the motes once the worker is done. A push changes only the mote's
 * numbers, which reach the screen with its next moving step.
 */
#include "combat/effects/motes.h"

#include "battle/field_geometry.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "shell/camera/screen_fitting.h"
#include "shell/util/math.h"
#include "shell/util/random.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr std::size_t kBattleMotes = 270;
constexpr float kStepSeconds = 0.05f;
// Of their speed, at the lighter qualities.
constexpr float kLightPace = 0.334f;
// World units a second for each unit of drift or kick; also how fast a kick dies down.
constexpr float kPace = 15;
constexpr float kKick = 7;
constexpr float kFaintness = 0.3f;
constexpr int kStepsToAFlicker = 4;

// Motes are only looked at, and their number and pace follow the graphics quality.
engine::Random& moteRandom() {
    return engine::cosmeticRandom();
}

float between(float from, float to) {
    return moteRandom().range(from, to);
}

bool chance(float probability) {
    return QVRRandom::chance(probability, moteRandom());
}

void calm(float& drift) {
    // With value() between 0 and 1 the cut is at most 0.5, and only a drift beyond 1 is cut, so it
    // slows but never changes sign.
    if (std::abs(drift) > 1) drift -= std::copysign(moteRandom().value() * 0.5f, drift);
}

float towardZero(float value, float step) {
    // The clamp makes it stop at exactly zero: with a step of 0.75, 7 becomes 6.25 and 0.5 becomes
    // 0.
    return value - std::clamp(value, -step, step);
}

// Now and then turns a mote back that has strayed past a bound somewhere between the two given.
void herd(float place, float& drift, int nearest, int farthest) {
    if (!chance(0.05f)) return;
    const auto bound = static_cast<float>(moteRandom().range(nearest, farthest));
    if (std::abs(place) > bound) drift -= std::copysign(0.25f, place);
}

// Dark places have dim motes.
float brightnessOver(int background, int variant) {
    switch (background) {
    case 3: return variant == 3 ? 0.37f : 0.7f;
    case 12: return 0.4f;
    case 16: return 0.37f;
    case 9:
    case 11:
    case 15: return 0.5f;
    default: return 1;
    }
}

// Behind the enemies or in front of them.
int anyOrder() {
    using namespace Config;
    // Drawn once, when the mote's renderer is made, so a mote keeps its layer when it is scattered
    // again.
    return chance(0.5f) ? moteRandom().range(MapRyusi_OrderInLayer1_Start, MapRyusi_OrderInLayer1_End)
                        : moteRandom().range(MapRyusi_OrderInLayer2_Start, MapRyusi_OrderInLayer2_End);
}

} // namespace

void Ensyutu_Ryusi::StartMap(float brightness, float w_s) {
    alpha_s = brightness;
    sr->setEnabled(true);
    pos_.x = between(-1, 1) * 600 * w_s;
    pos_.y = between(-350, 300);
    sr->node().setPosition(pos_);

    faint_ = moteRandom().range(0, 3) == 0;
    drift_.x = between(-1, 1);
    drift_.y = between(-1, 1);
    // Each axis is drawn by itself, so motes are not evenly round. The final scale is 1.4 to 2.4,
    // or 3.1 to 4.1 for a faint one.
    Vec2 size(faint_ ? 0.85f : 0);
    size.x += between(0.7f, 1.2f);
    size.y += between(0.7f, 1.2f);
    sr->node().setScale(2.0f * size);

    sr->color.r = between(0.87f, 0.9f);
    sr->color.g = between(0.84f, 0.87f);
    sr->color.b = between(0.71f, 0.75f);
    sr->color.a = (between(0.45f, 0.7f) - (faint_ ? kFaintness : 0)) * alpha_s;
}

void Ensyutu_Ryusi::UPD(float sumTime) {
    drift_.x += between(-1, 1) * 0.1f;
    drift_.y += between(-1, 1) * 0.1f;
    if (chance(0.1f)) {
        calm(drift_.x);
        calm(drift_.y);
    }
    // Comes before the early return, so a kick dies down even in a step that does not move the
    // mote. At 15 a second, a kick of 7 is gone in under half a second.
    blown_ = {towardZero(blown_.x, kPace * sumTime), towardZero(blown_.y, kPace * sumTime)};
    if (chance(0.2f)) return;

    pos_ += (drift_ + blown_) * kPace * sumTime;
    herd(pos_.x, drift_.x, 600, 900);
    herd(pos_.y, drift_.y, 200, 400);
    if (++updtype == kStepsToAFlicker) {
        updtype = 0;
        sr->color.a = alpha_s * (between(0.44f, 0.68f) - (faint_ ? kFaintness : 0));
    }
    sr->node().setPosition(pos_);
}

std::optional<Ensyutu_Ryusi::Push> Ensyutu_Ryusi::bakuhuu(Vec2 place, Vec2 blast, float saLen2) {
    // Both terms are squared, so no root is needed for motes out of reach.
    const float depth = saLen2 - QVRMath::getLen2(blast, place);
    if (depth <= 0) return std::nullopt;
    Push push;
    // The kick goes by the side of the blast on each axis, so it is always diagonal; the jump
    // below follows the true bearing.
    push.kick.x = QVRRandom::ThreadRandom(0.8f, 1) * (blast.x < place.x ? kKick : -kKick);
    push.kick.y = QVRRandom::ThreadRandom(0.8f, 1) * (blast.y < place.y ? kKick : -kKick);
    const float away = QVRMath::getAim(blast, place);
    // Longest at the centre, where it is half the reach, and zero at the rim. With a reach of 100
    // and a mote 60 away, depth is 6400 and the jump 40.
    push.jump = Vec2{std::cos(away), std::sin(away)} * std::sqrt(depth) * 0.5f;
    return push;
}

void Ensyutu_Ryusi::apply(const Push& push) {
    // Added, not assigned, so whatever the mote drifted while the worker ran is kept.
    blown_ += push.kick;
    pos_ += push.jump;
}

void MoteField::scatter(engine::Node& parent, std::size_t count, float brightness, float widthFactor) {
    for (std::size_t i = 0; i < count; ++i) {
        // Motes are made only past the end of the list; a later call reuses those already there.
        if (i == particles.size()) {
            engine::Node& mote = parent.addChild("Mote");
            particles.emplace_back(
                mote.add<engine::SpriteRenderer>(engine::sprite("effects/mote"), anyOrder()));
        }
        particles[i].StartMap(brightness, widthFactor);
    }
}

void MoteField::hide() {
    for (Ensyutu_Ryusi& mote : particles)
        mote.EndMap();
}

void MoteField::step(float seconds) {
    time1 += seconds;
    time2 += seconds;
    // One group at most steps in a call, the even one first when both are due. With frames of 0.02
    // s the even motes first step on the third, given 0.06 s, and the odd ones on the fourth,
    // given 0.08 s.
    const bool even = time1 > kStepSeconds;
    float& gathered = even ? time1 : time2;
    if (gathered <= kStepSeconds) return;
    for (std::size_t i = even ? 0 : 1; i < particles.size(); i += 2)
        particles[i].UPD(gathered);
    gathered = 0;
}

void EffectMapQVRParticleMana::StartMap(int StageMapObjID1, int StageMapObjID2) {
    field_.scatter(node(), kBattleMotes, brightnessOver(StageMapObjID1, StageMapObjID2), 1);
}

void EffectMapQVRParticleMana::onFrame() {
    // Scaling the time makes the steps rarer, not smaller, which also saves work.
    field_.step(engine::realDeltaTime() * (ScreenMana::Quality == 0 ? 1 : kLightPace));
}

void EffectMapQVRParticleMana::startEffectSordBakuhuu(float tx, float ty, float sordLen) {
    if (ScreenMana::Quality != 0 || startEffectSordBakuhuuThreadOneRun) return;
    engine::spawn(*this, blast({tx, ty}, sordLen));
}

engine::Task<> EffectMapQVRParticleMana::blast(Vec2 center, float reach) {
    startEffectSordBakuhuuThreadOneRun = true;
    job_.clear();
    for (const Ensyutu_Ryusi& mote : field_.particles)
        job_.push_back({mote.position(), std::nullopt});

    // The job is captured by reference, so job_ must not be resized or refilled until the worker
    // has finished.
    const engine::Action work = [&job = job_, center, reach] {
        for (Blown& mote : job)
            mote.push = Ensyutu_Ryusi::bakuhuu(mote.place, center, reach * reach);
    };
    co_await engine::wait::worker(work);

    // Entries match motes by index, which still holds if the list of motes has grown in the
    // meantime.
    for (std::size_t i = 0; i < job_.size(); ++i) {
        if (job_[i].push) field_.particles[i].apply(*job_[i].push);
    }
    startEffectSordBakuhuuThreadOneRun = false;
}
