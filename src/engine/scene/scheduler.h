// Owns the node tree and sends its components their timed callbacks. Used by the loop, not by game code.
// Only components that are live and override a callback are on its list, so the rest cost nothing.
#pragma once

#include "engine/scene/node.h"

#include <array>
#include <vector>

namespace engine {

class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    static Scheduler& current();
    Node& root() { return *root_; }

    // Sends the creations and starts that are due.
    void startPending();
    void run(Phase phase);
    void destroyPending();

    void wakeLater(Component& component) { unwoken_.emplace_back(component); }
    void enlist(Component& component);
    void destroyLater(Node& node) { doomedNodes_.emplace_back(node); }
    void destroyLater(Component& component) { doomedComponents_.emplace_back(component); }

    // A component is made or deleted, with the per-frame callbacks that it overrides. The lists keep room for
    // every component there is, so that switching pooled objects on never makes them grow.
    void join(std::uint8_t phases);
    void leave(std::uint8_t phases);

private:
    using Components = std::vector<Handle<Component>>;

    void admit(Component& component);

    Node* root_;
    Components unwoken_;
    Components arrivals_;               // became live; not yet started or listed
    std::array<Components, 3> byPhase_; // each sorted by serial
    Components doomedComponents_;
    std::vector<Handle<Node>> doomedNodes_;
    std::size_t population_ = 0;
    std::array<std::size_t, 3> populationByPhase_{};
};

} // namespace engine
