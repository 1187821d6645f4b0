// Node's transform and UI rectangle.
#include "engine/scene/node.h"

#include <cmath>

namespace engine {

// The anchored position is worked back from the new one, so that a later updateRect, as when the
// parent changes size, starts from the same place.
void Node::setPosition(Vec2 position) {
    position_ = position;
    anchoredPosition_ = position - anchorPoint();
    markMoved();
}

void Node::setRotation(float degrees) {
    constexpr float kTurn = 360;
    // Wraps into 0 up to but not including 360: -90 gives a floor of -1 and so 270, and 725 gives
    // 5.
    rotation_ = degrees - kTurn * std::floor(degrees / kTurn);
    // A tiny negative angle can round to exactly 360 in the line above.
    if (rotation_ >= kTurn) rotation_ = 0;
    markMoved();
}

void Node::setScale(Vec2 scale) {
    scale_ = scale;
    markMoved();
}

void Node::setWorldPosition(Vec2 position) {
    const Affine outer = parent_ ? parent_->toWorld() : Affine{};
    // A parent whose matrix is flattened, as by a scale of zero, has no inverse, so the node stays
    // where it is.
    if (outer.determinant() != 0) setPosition(outer.inverse().point(position));
}

Vec2 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

void Node::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    updateRect();
}

// Children are placed relative to this pivot, so they are updated even when the size, which is
// what updateRect looks at, stays the same.
void Node::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    updateRect();
    for (Node* child : children_)
        child->updateRect();
}

void Node::setSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    updateRect();
}

void Node::setAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    updateRect();
}

// The corners are measured from the anchors. With min 10, max -30 and pivot 0.5 on an axis, the
// size delta is -40 and the anchored position -10.
void Node::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    setAnchoredPosition(min + sizeDelta_ * pivot_);
}

Node& Node::place(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    anchoredPosition_ = offset;
    sizeDelta_ = size;
    // The pivot takes the anchor's value, so offset runs between matching points of parent and
    // node. This call also applies the fields set above.
    setPivot(anchor);
    return *this;
}

Node& Node::stretch(float left, float top, float right, float bottom) {
    anchorMin_ = anchor::kBottomLeft;
    anchorMax_ = anchor::kTopRight;
    // Insets point inwards, so right and top are negated: left 10 and right 30 in a parent 200
    // wide leave a width of 160.
    setOffsets({left, bottom}, {-right, -top});
    return *this;
}

// Where the pivot lies, in the parent's space, at an anchored position of zero.
Vec2 Node::anchorPoint() const {
    if (!parent_) return {};
    const Vec2 outer = parent_->size_;
    if (outer.x == 0 && outer.y == 0) return {};
    // With a parent 200 wide whose pivot is 0.5, anchors both at 1 give 200 * (1 - 0.5) = 100, its
    // right edge.
    return outer * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

void Node::updateRect() {
    position_ = anchorPoint() + anchoredPosition_;
    markMoved();

    const Vec2 span = parent_ ? parent_->size_ * (anchorMax_ - anchorMin_) : Vec2{};
    // Children's rectangles depend on this node's size and not its position, so the walk down
    // stops here when the size is unchanged.
    if (span + sizeDelta_ == size_) return;
    size_ = span + sizeDelta_;
    for (Node* child : children_)
        child->updateRect();
}

void Node::markMoved() {
    // A marked node's descendants are marked already, because updateWorld asks the parent for its
    // matrix before it clears a node's own mark.
    if (moved_) return;
    moved_ = true;
    for (Node* child : children_)
        child->markMoved();
}

void Node::updateWorld() const {
    const Affine local = Affine::from(position_, rotation_, scale_);
    toWorld_ = parent_ ? parent_->toWorld() * local : local;
    moved_ = false;
}

} // namespace engine
