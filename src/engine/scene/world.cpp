#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace engine {

World::World(std::int32_t seed) : scheduler_(std::make_unique<Scheduler>()) {
    clock::reset();
    random() = Random(seed);
    cosmeticRandom() = Random(~seed);
}

World::~World() = default;

void World::step(double elapsedSeconds) {
    clock::beginFrame(elapsedSeconds);
    scheduler_->startPending();
    runFixedSteps();
    scheduler_->run(Phase::Frame);
    scheduler_->run(Phase::AfterFrame);
    scheduler_->startPending();
    draw();
    scheduler_->destroyPending();
}

void World::runFixedSteps() {
    fixedTimeOwed_ += deltaTime();
    clock::setInFixedStep(true);
    for (; fixedTimeOwed_ >= kFixedStep; fixedTimeOwed_ -= kFixedStep) {
        scheduler_->run(Phase::FixedStep);
    }
    clock::setInFixedStep(false);
}

} // namespace engine
