#include "engine/tween/tween.h"
#include "engine/ui/landmark.h"
#include "shell/widgets/kit.h"

namespace kit {
namespace {

constexpr float kHeaderIconSize = 68;
// Leaves room for the cross on one side and an icon on the other.
constexpr float kTitleMargin = 112;
constexpr float kBelowHeader = 24;
constexpr float kLoneButtonWidth = 340;

} // namespace

Window window(Node& layer, std::string_view name, Vec2 size, const Words& title, WindowOptions options) {
    Node& root = area(layer, name, fill());
    root.setActive(false);
    engine::Graphic& behind = backdrop(root, options.darkness);

    // The holder keeps the body's shadow, which becomes its first sibling, in front of the backdrop.
    Node& body = area(area(root, "Holder", fill()), "Body", center(0, 0, size.x, size.y));
    // A body that is about to pop open has no size yet, and no tween either.
    root.add<engine::Landmark>(engine::Landmark::Kind::Window).isReady = [&body] {
        return body.scale().x != 0 && !engine::tween::isRunning(body);
    };
    const Frame dress = frame(body);
    dress.header.node().parent()->setActive(options.header);
    const float contentTop = options.header ? kHeaderHeight + kBelowHeader : kMargin;
    Node& content = area(body, "Content", fill(kMargin, contentTop, kMargin, kMargin));

    auto& settings = root.add<WindowSettingEditor>();
    settings.windowImage = &dress.edge;
    settings.windowInImage = &dress.face;
    settings.windowInBlackImage = &dress.header;
    settings.titleText = &label(body, acrossTop(22, kHeaderHeight - 30, kTitleMargin), kTitle, title);
    settings.closeButtonW = &iconButton(body, "Close", topRight(32, 28, 62, 62), "ui/close");
    settings.closeButtonW->node().setActive(options.close);
    return {root, body, content, *settings.titleText, *settings.closeButtonW, behind, settings};
}

Image& Window::titleIcon(std::string_view picture) const {
    return icon(body, topLeft(kMargin, 25, kHeaderIconSize, kHeaderIconSize), picture);
}

Box footer(int index, int count) {
    if (count == 1) return bottom(0, kLoneButtonWidth, kButtonHeight);
    return acrossBottom(0, kButtonHeight).column(index, count, 24);
}

} // namespace kit
