/*
 * Starts components, calls them phase by phase and destroys them at a set point. A component that
 * becomes live waits in arrivals_ until startPending runs its onStart and files it in the lists of
 * its phases; run then walks one list and sweeps out what is gone or no longer live. Deletion
 * waits for destroyPending, so a callback may doom nodes and components during a walk. The lists
 * hold handles, which read as null once their object is gone.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/room.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

Scheduler* running = nullptr;

// Indexed by the value of Phase, so the order here must match that enum.
constexpr std::array kCallbacks{&Component::onFixedStep, &Component::onFrame, &Component::onAfterFrame};

// Visits the survivors of a list that may grow meanwhile, and empties it.
template <class T, class Visit>
void drain(std::vector<Handle<T>>& list, Visit visit) {
    // Goes by index and reads the size afresh each time, since a visit may append to the list and
    // make it reallocate.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (T* item = list[i]) visit(*item);
    }
    list.clear();
}

} // namespace

Scheduler::Scheduler() : root_(new Node(nullptr, "Root")) {
    assert(!running && "there is one world at a time");
    running = this;
}

Scheduler::~Scheduler() {
    root_->retire();
    delete root_;
    // Cleared last, so that current() still works for code that runs while the tree is torn down.
    running = nullptr;
}

Scheduler& Scheduler::current() {
    assert(running && "nodes need a World");
    return *running;
}

void Scheduler::enlist(Component& component) {
    // A component switched off and on again before the sweep in run is still on its lists and
    // needs no new entry.
    if (!component.started_ || component.listed_ != component.phases_) arrivals_.emplace_back(component);
}

void Scheduler::startPending() {
    // Here rather than as components are made, which may be during a walk of these lists.
    for (std::size_t i = 0; i < byPhase_.size(); ++i)
        keepRoomFor(byPhase_[i], populationByPhase_[i]);
    // Waking can add arrivals, and an onStart can make further components, so both lists are
    // drained until neither has any left.
    while (!unwoken_.empty() || !arrivals_.empty()) {
        drain(unwoken_, [](Component& component) { component.refresh(); });
        drain(arrivals_, [this](Component& component) { admit(component); });
    }
}

void Scheduler::admit(Component& component) {
    // It may have been switched off again while it waited.
    if (!component.live_) return;
    // The flag is set before the call, so onStart runs once even if the component is enlisted
    // again meanwhile.
    if (!std::exchange(component.started_, true)) log::guarded([&] { component.onStart(); });

    for (const Phase phase : {Phase::FixedStep, Phase::Frame, Phase::AfterFrame}) {
        if (!(component.phases_ & ~component.listed_ & phaseBit(phase))) continue;
        component.listed_ |= phaseBit(phase);
        auto& list = byPhase_[static_cast<std::size_t>(phase)];
        // Searches from the back for the last lower serial. Among serials 3, 7 and 9, a 5 stops at
        // 3, and base() is the place just after it, before 7.
        const auto earlier = std::find_if(list.rbegin(), list.rend(), [&](const Component* other) {
            return other && other->serial_ < component.serial_;
        });
        list.emplace(earlier.base(), component);
    }
}

// Lists change only in startPending and at the end here, never under the walk.
void Scheduler::run(Phase phase) {
    startPending();
    const auto index = static_cast<std::size_t>(phase);
    for (Component* component : byPhase_[index]) {
        // An earlier callback in this same walk may have switched the component off.
        if (component && component->live_) log::guarded([&] { (component->*kCallbacks[index])(); });
    }
    std::erase_if(byPhase_[index], [phase](Component* component) {
        // Without its bit cleared, a component switched on again would be taken for listed and get
        // no more callbacks.
        if (component && !component->live_) component->listed_ &= static_cast<std::uint8_t>(~phaseBit(phase));
        return !component || !component->live_;
    });
}

void Scheduler::join(std::uint8_t phases) {
    // Arrivals are visited by index, so they may move.
    keepRoomFor(arrivals_, ++population_);
    for (std::size_t i = 0; i < byPhase_.size(); ++i) {
        if (phases & phaseBit(static_cast<Phase>(i))) ++populationByPhase_[i];
    }
}

// The phases must be those given to join, or the unsigned counts go wrong.
void Scheduler::leave(std::uint8_t phases) {
    --population_;
    for (std::size_t i = 0; i < byPhase_.size(); ++i) {
        if (phases & phaseBit(static_cast<Phase>(i))) --populationByPhase_[i];
    }
}

void Scheduler::destroyPending() {
    // Retiring or deleting one object may doom others, of either kind, so this repeats until both
    // lists are empty.
    while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
        drain(doomedComponents_, [](Component& component) {
            component.retire();
            std::erase(component.node_->components_, &component);
            delete &component;
        });
        drain(doomedNodes_, [](Node& node) {
            node.retire();
            // The root has no parent and must not be doomed; the destructor deletes it.
            std::erase(node.parent_->children_, &node);
            delete &node;
        });
    }
}

} // namespace engine
