// One object of the scene: a place in the tree, a transform, a UI rectangle, and its components.
//
// A node owns its children and components, which keep their addresses. Everything here works on inactive
// trees, and every value is consistent right after a write. A node that is not UI simply has a size of 0.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Node final : public Tracked {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag) { tag_ = tag; }
    // 0 to 31; a camera draws the layers of its mask. A new child takes its parent's layer.
    int layer() const { return layer_; }
    // Also sets the layer of everything below.
    void setLayer(int layer);

    // The tree

    // A new last child, switched on.
    Node& addChild(std::string_view name);
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    // The first node of that name below this one, depth first, active or not.
    Node* find(std::string_view name) const;
    // True for `ancestor` itself too.
    bool isWithin(const Node& ancestor) const;
    // Becomes the last child of `parent`, keeping its local position, rotation and scale.
    void setParent(Node& parent);
    // Later siblings are drawn over earlier ones in the UI.
    void setSiblingIndex(int index);
    void moveToFront();
    // Destroys it and everything below at the end of the frame.
    void destroy();

    // Its own switch.
    bool activeSelf() const { return activeSelf_; }
    // On, with every ancestor on.
    bool activeInTree() const { return activeInTree_; }
    // Sends the components' callbacks at once.
    void setActive(bool active);

    // Components

    // Sends no callback, so that a builder can go on to set the component's references. On an active node
    // they come with wake(), or else before the loop next runs any per-frame callbacks.
    template <class T, class... Args>
    T& add(Args&&... args) {
        Component::nodeBeingExtended_ = this;
        T* component = new T(std::forward<Args>(args)...);
        adopt(*component, overriddenPhases<T>());
        return *component;
    }
    // Sends onCreate and onEnable now to the components newly added here and below.
    void wake();

    const std::vector<Component*>& components() const { return components_; }
    // The first component of that type, or null.
    template <class T>
    T* get() const {
        for (Component* component : components_) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    // Here or below, depth first, active or not.
    template <class T>
    T* getInChildren() const {
        T* match = get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i)
            match = children_[i]->getInChildren<T>();
        return match;
    }
    // Here or above.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    // The transform. Position, rotation and scale are local unless they say "world".

    // Of this node's pivot, from the parent's pivot.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    // Degrees, counter-clockwise; reads as 0 up to 360.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }

    Vec2 worldPosition() const { return toWorld().origin; }
    // Does nothing under a parent of scale 0, where every position is the same.
    void setWorldPosition(Vec2 position);
    // The product of the scales from the root down, signs included.
    Vec2 worldScale() const;
    const Affine& toWorld() const {
        if (moved_) updateWorld();
        return toWorld_;
    }

    // The UI rectangle. Anchors and pivot are fractions from the bottom left, and start at the centre.
    // Changing them, or the size delta, keeps the anchored position.

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    // The size beyond the span of the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 sizeDelta);
    // Of the pivot, from its place between the anchors.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position);
    // From the lower left anchor to the lower left corner, and likewise the upper right.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void setOffsets(Vec2 min, Vec2 max);

    Vec2 size() const { return size_; }
    // In its own space, whose origin is the pivot.
    Rect rect() const { return {-size_ * pivot_, size_ - size_ * pivot_}; }

    // For builders: puts anchors and pivot at `anchor`, `offset` away from there, with a fixed size.
    Node& place(Vec2 anchor, Vec2 offset, Vec2 size);
    // For builders: fills the parent, less these margins.
    Node& stretch(float margin = 0) { return stretch(margin, margin, margin, margin); }
    Node& stretch(float left, float top, float right, float bottom);

private:
    friend class Scheduler;

    Node(Node* parent, std::string_view name);
    ~Node();

    void adopt(Component& component, std::uint8_t phases);
    void inheritActive();
    void retire();

    Vec2 anchorPoint() const;
    void updateRect();
    void markMoved();
    void updateWorld() const;

    Node* parent_;
    std::vector<Node*> children_;
    std::vector<Component*> components_;

    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    mutable Affine toWorld_;
    mutable bool moved_ = true; // when set, it is set on everything below too

    bool activeSelf_ = true;
    bool activeInTree_ = true;
    int layer_ = 0;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
    Vec2 size_;

    std::string name_;
    std::string tag_;
};

// Anchors and pivots, for Node::place.
namespace anchor {
inline const Vec2 kTopLeft{0, 1};
inline const Vec2 kTop{0.5f, 1};
inline const Vec2 kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f};
inline const Vec2 kCenter{0.5f, 0.5f};
inline const Vec2 kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0};
inline const Vec2 kBottom{0.5f, 0};
inline const Vec2 kBottomRight{1, 0};
} // namespace anchor

// The root of the running world's one tree.
Node& sceneRoot();

} // namespace engine
