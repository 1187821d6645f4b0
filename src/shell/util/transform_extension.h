// Sets or shifts one part of a node's transform or UI rectangle and leaves the rest as it is.
// "Local" is the position in the parent, "Pos" the position in the world, "Roate" the rotation in degrees.
#pragma once

#include "engine/scene/node.h"

namespace TransformExtension {

using engine::Node;
using engine::Vec2;

float GetRoate(const Node& node);
void SetRoate(Node& node, float r);
void PlusRoate(Node& node, float r);

void SetLocalX(Node& node, float x);
void setLocalY(Node& node, float y);
void SetLocal(Node& node, float x, float y);
void SetLocal(Node& node, float xy);
void SetLocal(Node& node, Vec2 point);
void SetLocalXYZ(Node& node, float xyz);
void PlusLocalX(Node& node, float x);
void PlusLocalY(Node& node, float y);
void PlusLocalXY(Node& node, float x, float y);
void PlusLocalXY(Node& node, float xy);

void SetPosX(Node& node, float x);
void SetPosY(Node& node, float y);
void SetPosXY(Node& node, float x, float y);
void SetPosXY(Node& node, Vec2 point);

void SetScale(Node& node, float xy);
void SetScale(Node& node, float x, float y);
void SetScaleXYZ(Node& node, float xyz);
void SetScaleX(Node& node, double x);
void SetScaleY(Node& node, float y);
void MultiplyScale(Node& node, float xy_s);
void MultiplyScale(Node& node, float x_s, float y_s);

// The size delta, which is the size itself where the anchors coincide.
void SetWH(Node& rect, float w, float h);
void SetW(Node& rect, float w);
void SetH(Node& rect, float h);

// These negate what they are given: SetOffSetMaxY(40) puts the top edge 40 below its anchor.
void SetOffSetMaxY(Node& rect, float maxy);
void SetOffSetMinY(Node& rect, float miny);
void SetOffSetMinYMaxY(Node& rect, float miny, float maxy);
void SetOffSetMinXMaxX(Node& rect, float minx, float maxx);

void SetAnchorMin(Node& rect, float x, float y);
void SetAnchorMax(Node& rect, float x, float y);
void SetAnchorMinMax(Node& rect, float all);
void SetPivot(Node& rect, float x, float y);
void SetAnchoredPosition(Node& rect, float x, float y);
void SetAnchoredPositionX(Node& rect, float x);
void SetAnchoredPositionY(Node& rect, float y);

// Gives `baseTF` the whole transform and rectangle of `tf`, and logs both sizes.
void SetRectTransform(Node& baseTF, const Node& tf);

} // namespace TransformExtension
