#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/triggers.h"
#include "engine/scene/scheduler.h"
#include "engine/task/task_runner.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

using Moment = TaskRunner::Moment;

bool quitting = false;

} // namespace

// The scene comes last and so goes first: its components may use the others as they are destroyed.
struct World::Systems {
    Triggers triggers;
    TweenPlayer tweens;
    TaskRunner tasks;
    PointerEvents pointer;
    Scheduler scheduler;
};

World::World(std::int32_t seed) : systems_(std::make_unique<Systems>()) {
    clock::reset();
    input::reset();
    random() = Random(seed);
    cosmeticRandom() = Random(~seed);
    quitting = false;
}

// A waiting task's locals may refer to the scene.
World::~World() {
    systems_->tasks.stopAll();
}

Node& World::root() {
    return systems_->scheduler.root();
}

void World::step(double elapsedSeconds) {
    auto& [triggers, tweens, tasks, pointer, scheduler] = *systems_;
    // A job started since the last frame ended must be over before its task resumes.
    tasks.worker().finish();
    clock::beginFrame(elapsedSeconds);
    input::beginFrame();
    pointer.dispatch();
    scheduler.startPending();
    runFixedSteps();
    scheduler.run(Phase::Frame);
    tasks.resumeDue(Moment::Frame);
    tweens.step();
    scheduler.run(Phase::AfterFrame);
    scheduler.startPending();
    draw();
    tasks.resumeDue(Moment::EndOfFrame);
    scheduler.destroyPending();
}

void World::runFixedSteps() {
    fixedTimeOwed_ += deltaTime();
    clock::setInFixedStep(true);
    for (; fixedTimeOwed_ >= kFixedStep; fixedTimeOwed_ -= kFixedStep) {
        systems_->scheduler.run(Phase::FixedStep);
        systems_->triggers.step();
        systems_->tasks.resumeDue(Moment::FixedStep);
    }
    clock::setInFixedStep(false);
}

void requestQuit() {
    quitting = true;
}

bool quitRequested() {
    return quitting;
}

} // namespace engine
