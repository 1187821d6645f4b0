#include "engine/scene/node.h"

#include "engine/scene/scheduler.h"

#include <algorithm>

namespace engine {

Node::Node(Node* parent, std::string_view name) : parent_(parent), name_(name) {
    if (!parent) return;
    activeInTree_ = parent->activeInTree_;
    layer_ = parent->layer_;
    updateRect();
}

// Last made, first gone: whatever a thing was given when it was built is still there when it goes.
Node::~Node() {
    while (!components_.empty()) {
        const Component* component = components_.back();
        components_.pop_back();
        delete component;
    }
    while (!children_.empty()) {
        const Node* child = children_.back();
        children_.pop_back();
        delete child;
    }
}

void Node::setLayer(int layer) {
    layer_ = layer;
    for (Node* child : children_)
        child->setLayer(layer);
}

Node& Node::addChild(std::string_view name) {
    return *children_.emplace_back(new Node(this, name));
}

Node* Node::find(std::string_view name) const {
    for (Node* child : children_) {
        if (Node* match = child->name_ == name ? child : child->find(name)) return match;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setParent(Node& parent) {
    const Vec2 kept = position_;
    std::erase(parent_->children_, this);
    parent_ = &parent;
    parent.children_.push_back(this);
    updateRect();
    setPosition(kept);
    setActive(activeSelf_);
}

void Node::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::moveToFront() {
    setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Node::destroy() {
    Scheduler::current().destroyLater(*this);
}

// The flags of the whole tree change first, so that every callback sees the final state.
void Node::setActive(bool active) {
    activeSelf_ = active;
    const bool before = activeInTree_;
    inheritActive();
    if (activeInTree_ != before) wake();
}

void Node::inheritActive() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInTree_);
    if (active == activeInTree_) return;
    activeInTree_ = active;
    for (Node* child : children_)
        child->inheritActive();
}

// Callbacks may add components and reorder children, so the children are walked from a snapshot. The
// snapshots of all levels share one stack, which stops allocating once it has grown.
void Node::wake() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->refresh();

    static std::vector<Node*> snapshots;
    const std::size_t first = snapshots.size();
    snapshots.insert(snapshots.end(), children_.begin(), children_.end());
    for (std::size_t i = first, end = snapshots.size(); i < end; ++i) {
        if (snapshots[i]->activeSelf_) snapshots[i]->wake();
    }
    snapshots.resize(first);
}

void Node::adopt(Component& component, std::uint8_t phases) {
    component.phases_ = phases;
    components_.push_back(&component);
    Scheduler::current().join(phases);
    component.counted_ = true;
    if (activeInTree_) Scheduler::current().wakeLater(component);
}

void Node::retire() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->retire();
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->retire();
}

Node& sceneRoot() {
    return Scheduler::current().root();
}

} // namespace engine
