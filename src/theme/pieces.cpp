/*
 * Builds the interface's pictures as child nodes placed by boxes. Nearly all go through one helper
 * that picks the sprite and turns touches off; the callers add tint, aspect or further layers.
 * Layered pieces depend on the order of creation, since later siblings are drawn over earlier
 * ones.
 */
#include "theme/pieces.h"

#include "theme/layers.h"

namespace theme {
namespace {

constexpr float kFrameOverhang = 14;

Image& picture(Node& parent, const Box& box, std::string_view name, Image::Mode mode) {
    // An empty name would give neither a node name nor a sprite, so both get a stand-by.
    const bool blank = name.empty();
    auto& image =
        area(parent, blank ? "icon" : name, box).add<Image>(engine::sprite(blank ? "ui/blank" : name), mode);
    image.touchable = false;
    return image;
}

} // namespace

Image& icon(Node& parent, const Box& box, std::string_view name) {
    Image& image = picture(parent, box, name, Image::Mode::Simple);
    image.keepAspect = true;
    return image;
}

Image& sliced(Node& parent, const Box& box, std::string_view name, Color tint) {
    Image& image = picture(parent, box, name, Image::Mode::Sliced);
    image.color = tint;
    return image;
}

Image& panel(Node& parent, const Box& box) {
    return sliced(parent, box, "ui/panel");
}

Image& strip(Node& parent, const Box& box) {
    return sliced(parent, box, "ui/round", kInk.withAlpha(0.5f));
}

Image& plate(Node& parent, const Box& box) {
    return sliced(parent, box, "ui/plate");
}

Image& pill(Node& parent, const Box& box) {
    return sliced(parent, box, "ui/pill", kInk.withAlpha(0.75f));
}

Image& rule(Node& parent, const Box& box) {
    constexpr float kHalfThickness = 2;
    Box line = box;
    // Both vertical anchors move to the middle, so the line keeps its 4 units of thickness when
    // the parent is resized. Offsets 10 and 50 give 28 and 32; a box of no height works too.
    line.anchorMin.y = line.anchorMax.y = (box.anchorMin.y + box.anchorMax.y) / 2;
    const float middle = (box.offsetMin.y + box.offsetMax.y) / 2;
    line.offsetMin.y = middle - kHalfThickness;
    line.offsetMax.y = middle + kHalfThickness;
    return sliced(parent, line, "ui/rule");
}

Image& glow(Node& parent, const Box& box, Color tint) {
    Image& image = picture(parent, box, "ui/glow", Image::Mode::Simple);
    image.color = tint;
    return image;
}

Image& socket(Node& parent, const Box& box, Color rim) {
    Node& ground = sliced(parent, box, "ui/cell_disabled").node();
    glow(ground, fill(8));
    // Made after the glow, so the light stays under the rim.
    return sliced(ground, fill(), "ui/cell_rim", rim);
}

engine::Graphic& backdrop(Node& parent, float darkness) {
    // Reaches 1600 units past each edge of the parent.
    Node& node = area(parent, "Backdrop", fill(-kCanvasHeight));
    if (darkness <= 0) return node.add<engine::Graphic>();
    // Added directly, because the shared helper would turn its touches off.
    auto& image = node.add<Image>(engine::sprite("ui/fill"), Image::Mode::Sliced);
    image.color = Color::rgb(0x0A0816).withAlpha(darkness);
    return image;
}

Image& bar(Node& parent, const Box& box, Color tint) {
    Node& whole = area(parent, "Bar", box);
    sliced(whole, fill(4), "ui/fill", Color::rgb(0x0F0C1C));
    // The left pivot keeps that end in place as the x scale changes: at 0.25 the leftmost quarter
    // shows.
    Image& filling = sliced(whole, fill(5).pivotAt(engine::anchor::kLeft), "ui/bar_fill", tint);
    // Comes last, to cover the edges of the ground and the filling.
    sliced(whole, fill(), "ui/bar_frame");
    return filling;
}

Frame frame(Node& body) {
    Image& face = sliced(body, fill(), "ui/window_face");
    // Keeps touches on the window's body from reaching the backdrop behind it.
    face.touchable = true;
    Image& header =
        sliced(area(body, "Header", acrossTop(0, kHeaderHeight)), fill(8, 8, 8, 0), "ui/window_header");
    // A box of no height on the header's lower edge, so the line straddles that edge. The jewel,
    // 20 high and starting 10 below, is centred on it as well.
    rule(header.node(), acrossBottom(0, 0, kGap));
    icon(header.node(), bottom(-10, 64, 20), "ui/rule_jewel");
    // The edge is created after the face and the header, so it lies over both, and it extends 14
    // units outside the body.
    return {face, header, sliced(body, fill(-kFrameOverhang), "ui/window_frame")};
}

} // namespace theme
