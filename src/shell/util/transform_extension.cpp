/*
 * The node holds all the state, and these helpers only read it and write it back. The node's
 * setters take whole pairs, so a helper that changes one axis first reads the other and passes it
 * back as it stands at that moment. The Plus and Multiply helpers start from the current value, so
 * repeated calls add up, while the Set helpers give the same result however often they run.
 */
#include "shell/util/transform_extension.h"

#include "engine/core/log.h"

#include <fmt/format.h>

namespace TransformExtension {

float GetRoate(const Node& node) {
    return node.rotation();
}

void SetRoate(Node& node, float r) {
    node.setRotation(r);
}

void PlusRoate(Node& node, float r) {
    node.setRotation(node.rotation() + r);
}

void SetLocalX(Node& node, float x) {
    node.setPosition({x, node.position().y});
}

void setLocalY(Node& node, float y) {
    node.setPosition({node.position().x, y});
}

void SetLocal(Node& node, float x, float y) {
    node.setPosition({x, y});
}

void SetLocal(Node& node, float xy) {
    node.setPosition({xy, xy});
}

void SetLocal(Node& node, Vec2 point) {
    node.setPosition(point);
}

void SetLocalXYZ(Node& node, float xyz) {
    SetLocal(node, xyz);
}

// The shifts along one axis pass 0 for the other, so PlusLocalXY is the one place where a shift is
// added.
void PlusLocalX(Node& node, float x) {
    PlusLocalXY(node, x, 0);
}

void PlusLocalY(Node& node, float y) {
    PlusLocalXY(node, 0, y);
}

void PlusLocalXY(Node& node, float x, float y) {
    node.setPosition(node.position() + Vec2(x, y));
}

void PlusLocalXY(Node& node, float xy) {
    PlusLocalXY(node, xy, xy);
}

void SetPosX(Node& node, float x) {
    node.setWorldPosition({x, node.worldPosition().y});
}

void SetPosY(Node& node, float y) {
    node.setWorldPosition({node.worldPosition().x, y});
}

void SetPosXY(Node& node, float x, float y) {
    node.setWorldPosition({x, y});
}

void SetPosXY(Node& node, Vec2 point) {
    node.setWorldPosition(point);
}

void SetScale(Node& node, float xy) {
    node.setScale(xy);
}

void SetScale(Node& node, float x, float y) {
    node.setScale({x, y});
}

void SetScaleXYZ(Node& node, float xyz) {
    node.setScale(xyz);
}

void SetScaleX(Node& node, double x) {
    // Braces refuse to narrow a double to a float, so the cast is needed.
    node.setScale({static_cast<float>(x), node.scale().y});
}

void SetScaleY(Node& node, float y) {
    node.setScale({node.scale().x, y});
}

// Factors compound: doubling a scale of 1 twice gives 4. After a factor of 0, no later factor
// brings the scale back.
void MultiplyScale(Node& node, float xy_s) {
    node.setScale(node.scale() * xy_s);
}

void MultiplyScale(Node& node, float x_s, float y_s) {
    node.setScale(node.scale() * Vec2(x_s, y_s));
}

void SetWH(Node& rect, float w, float h) {
    rect.setSizeDelta({w, h});
}

void SetW(Node& rect, float w) {
    rect.setSizeDelta({w, rect.sizeDelta().y});
}

void SetH(Node& rect, float h) {
    rect.setSizeDelta({rect.sizeDelta().x, h});
}

void SetOffSetMaxY(Node& rect, float maxy) {
    // setOffsets takes both corners, so the min corner goes back unchanged. From a max corner of
    // (10, 0), a maxy of 40 gives (10, -40).
    rect.setOffsets(rect.offsetMin(), {rect.offsetMax().x, -maxy});
}

void SetOffSetMinY(Node& rect, float miny) {
    // Negated too: a miny of 40 puts the bottom edge 40 below its anchor, which makes the
    // rectangle taller, whereas the same maxy makes it shorter.
    rect.setOffsets({rect.offsetMin().x, -miny}, rect.offsetMax());
}

void SetOffSetMinYMaxY(Node& rect, float miny, float maxy) {
    rect.setOffsets({rect.offsetMin().x, -miny}, {rect.offsetMax().x, -maxy});
}

void SetOffSetMinXMaxX(Node& rect, float minx, float maxx) {
    // A minx of 10 puts the left edge 10 to the left of its anchor, and a maxx of 10 does the same
    // to the right edge.
    rect.setOffsets({-minx, rect.offsetMin().y}, {-maxx, rect.offsetMax().y});
}

void SetAnchorMin(Node& rect, float x, float y) {
    rect.setAnchors({x, y}, rect.anchorMax());
}

void SetAnchorMax(Node& rect, float x, float y) {
    rect.setAnchors(rect.anchorMin(), {x, y});
}

void SetAnchorMinMax(Node& rect, float all) {
    // One number serves both axes of both anchors, so they coincide and the size delta becomes the
    // size itself.
    rect.setAnchors({all, all}, {all, all});
}

void SetPivot(Node& rect, float x, float y) {
    rect.setPivot({x, y});
}

void SetAnchoredPosition(Node& rect, float x, float y) {
    rect.setAnchoredPosition({x, y});
}

void SetAnchoredPositionX(Node& rect, float x) {
    rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

void SetAnchoredPositionY(Node& rect, float y) {
    rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

void SetRectTransform(Node& baseTF, const Node& tf) {
    baseTF.setRotation(tf.rotation());
    baseTF.setScale(tf.scale());
    // The anchors and the pivot go first, because the size delta and the anchored position are
    // measured against them.
    baseTF.setAnchors(tf.anchorMin(), tf.anchorMax());
    baseTF.setPivot(tf.pivot());
    baseTF.setSizeDelta(tf.sizeDelta());
    baseTF.setAnchoredPosition(tf.anchoredPosition());
    // The target's size is printed first. The two can differ after the copy if the anchors are
    // apart and the parents are not the same size.
    engine::log::info(
        fmt::format("({}, {}) ({}, {})", baseTF.size().x, baseTF.size().y, tf.size().x, tf.size().y));
}

} // namespace TransformExtension
