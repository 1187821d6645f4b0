/*
 * Takes a snapshot of what a player could see and touch by walking the active nodes of the scene
 * from its root. The walker gathers the screen, windows, labels and buttons, and the queries then
 * work on that View alone or look at its front window. Rectangles are fractions of the screen from
 * its top left, converted by placeOf. A View points at live nodes, so it should be taken anew
 * after frames in which nodes may have been destroyed.
 */
#include "drive/view.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/landmark.h"
#include "shell/screens/fader.h"

#include <algorithm>
#include <optional>

using engine::Landmark;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace drive {
namespace {

constexpr float kFaintest = 0.02f;

Vec2 toScreenPixels(Vec2 place) {
    // Flips y back, as pixels count from the bottom: on a screen of 1000 by 2000, (0.25, 0.1)
    // becomes (250, 1800).
    return Vec2{place.x, 1 - place.y} * engine::screen::size();
}

// Nothing when it is transparent, collapsed, clipped away or off the screen.
std::optional<Rect> visibleRect(const Node& node, const Rect& local) {
    const engine::UiInheritance inherited = engine::inheritedAt(node);
    const Rect world = node.toWorld().bounds(local);
    // A zero determinant means that the node is scaled to nothing along some axis. The camera
    // check must come before placeOf, which dereferences the layer's camera.
    if (inherited.alpha < kFaintest || node.toWorld().determinant() == 0 || !world.overlaps(inherited.clip) ||
        !engine::Camera::showing(node.layer()))
        return {};
    // World y points up and screen y down, so the world's upper left corner becomes the minimum of
    // the rectangle.
    const Rect rect{placeOf({world.min.x, world.max.y}, node.layer()),
                    placeOf({world.max.x, world.min.y}, node.layer())};
    return rect.overlaps({{0, 0}, {1, 1}}) ? std::optional(rect) : std::nullopt;
}

// The node's own text wins; otherwise it is the first text found depth first among its active
// children.
std::string captionOf(const Node& node) {
    const auto* label = node.get<engine::Label>();
    std::string text = label ? label->plainText() : "";
    for (const Node* child : node.children()) {
        if (text.empty() && child->activeSelf()) text = captionOf(*child);
    }
    return text;
}

class Walker {
public:
    View finish() {
        // Sorted upwards and then read backwards, so the front window comes first, and of equal
        // orders the one visited later. A at 0, then B and C at 5, gives C, B, A. The view is
        // moved out, so a walker can finish only once.
        std::ranges::stable_sort(windows_, {}, &Window::order);
        for (auto window = windows_.rbegin(); window != windows_.rend(); ++window)
            view_.windows.push_back(window->node);
        return std::move(view_);
    }

    // An inactive node hides its whole subtree. The order is passed by value, so a canvas sets it
    // for itself and its descendants but not for its siblings.
    void visit(const Node& node, int order) {
        if (!node.activeSelf()) return;
        if (const auto* canvas = node.get<engine::Canvas>()) order = canvas->order;
        if (const auto* landmark = node.get<Landmark>()) {
            if (landmark->kind == Landmark::Kind::Screen) view_.screen = &node;
            if (landmark->kind == Landmark::Kind::Window) windows_.push_back({&node, order});
        }
        if (const auto* label = node.get<engine::Label>()) addLabel(*label);
        if (node.get<engine::PointerListener>()) addButton(node);
        for (const Node* child : node.children())
            visit(*child, order);
    }

private:
    struct Window {
        const Node* node;
        int order;
    };

    void addLabel(const engine::Label& label) {
        // This is the label's own alpha; the inherited one is tested in visibleRect.
        if (!label.enabled() || label.color.a < kFaintest) return;
        std::string text = label.plainText();
        if (text.empty()) return;
        if (const auto rect = visibleRect(label.node(), label.renderedRect()))
            view_.labels.push_back({std::move(text), *rect, label.overflows()});
    }

    void addButton(const Node& node) {
        const auto rect = visibleRect(node, node.rect());
        if (!rect) return;
        const auto* button = node.get<engine::Button>();
        // A listener without a Button counts as interactable. The hit test at the centre must give
        // this very node, so a button with something over its centre is listed but not reachable.
        const bool reachable = (!button || button->interactable) &&
                               engine::pointerTargetAt(toScreenPixels(rect->center())) == &node;
        view_.buttons.push_back({&node, node.name(), captionOf(node), *rect, reachable});
    }

    View view_;
    std::vector<Window> windows_;
};

bool curtainShows() {
    return SceneTransitonAnimeMana::inst && SceneTransitonAnimeMana::inst->node().activeSelf();
}

// An opening animation is a tween on the window or on its body.
bool takesInput(const Node& node) {
    // A landmark's own isReady replaces the tween test. The node must have a Landmark, as the
    // screens and windows gathered by the walker do.
    if (const auto& isReady = node.get<Landmark>()->isReady) return isReady();
    const auto moves = [](const Node* part) { return engine::tween::isRunning(*part); };
    return !moves(&node) && std::ranges::none_of(node.children(), moves);
}

} // namespace

View View::take() {
    Walker walker;
    walker.visit(engine::sceneRoot(), 0);
    return walker.finish();
}

// Matches the name or the caption. A reachable match beats an earlier unreachable one; failing
// that it is the first match, or null.
const SeenButton* View::button(std::string_view name) const {
    const SeenButton* best = nullptr;
    for (const SeenButton& candidate : buttons) {
        if (candidate.name != name && candidate.text != name) continue;
        if (candidate.reachable) return &candidate;
        if (!best) best = &candidate;
    }
    return best;
}

bool View::isReady(std::string_view name) const {
    // While any window is open the screen behind it is not ready, even when asked for by name.
    const Node* front = windows.empty() ? screen : windows.front();
    return front && front->name() == name && !curtainShows() && takesInput(*front);
}

std::string View::screenName() const {
    return screen ? screen->name() : "";
}

std::string View::frontName() const {
    return windows.empty() ? screenName() : windows.front()->name();
}

Vec2 placeOf(Vec2 worldPoint, int layer) {
    // The layer must have a camera showing it; viewport y runs upwards, so it is flipped.
    const Vec2 point = engine::Camera::showing(layer)->worldToViewport(worldPoint);
    return {point.x, 1 - point.y};
}

} // namespace drive
