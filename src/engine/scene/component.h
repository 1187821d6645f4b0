// A piece of behaviour or of drawing on a node, which owns it. Made by Node::add.
//
// Callbacks, in order: onCreate at the node's first activation; onEnable whenever the component is both
// enabled and on an active node; onStart once, before its first frame; the three per-frame callbacks;
// onDisable; onDestroy, if onCreate ran. The per-frame callbacks run in the order in which the components
// were added, and cost nothing where they are not overridden.
#pragma once

#include "engine/core/handle.h"

#include <cstdint>

namespace engine {

class Node;

class Component : public Tracked {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Usable from the constructor on.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Between onEnable and onDisable.
    bool isLive() const { return live_; }

    // Removes this component, not its node, at the end of the frame.
    void destroy();

    // Rises with each component added: a stable order for whatever needs one.
    std::uint64_t serial() const { return serial_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

protected:
    Component();

private:
    friend class Node;
    friend class Scheduler;

    // Sends whichever of onCreate, onEnable and onDisable is due.
    void refresh();
    void retire();

    static inline Node* nodeBeingExtended_ = nullptr;

    Node* node_;
    std::uint64_t serial_;
    std::uint8_t phases_ = 0; // the per-frame callbacks that it overrides, a bit for each Phase
    std::uint8_t listed_ = 0; // those for which the scheduler holds it now
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool counted_ = false; // in the scheduler's population
};

enum class Phase { FixedStep, Frame, AfterFrame };

constexpr std::uint8_t phaseBit(Phase phase) {
    return static_cast<std::uint8_t>(1U << static_cast<int>(phase));
}

// The phases whose callback T overrides. A callback that cannot be named from here is a private override.
template <class T>
constexpr std::uint8_t overriddenPhases() {
    using Inherited = void (Component::*)();
    std::uint8_t phases = 0;
    if (!requires { requires std::is_same_v<decltype(&T::onFixedStep), Inherited>; })
        phases |= phaseBit(Phase::FixedStep);
    if (!requires { requires std::is_same_v<decltype(&T::onFrame), Inherited>; })
        phases |= phaseBit(Phase::Frame);
    if (!requires { requires std::is_same_v<decltype(&T::onAfterFrame), Inherited>; })
        phases |= phaseBit(Phase::AfterFrame);
    return phases;
}

} // namespace engine
