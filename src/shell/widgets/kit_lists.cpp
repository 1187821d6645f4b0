/*
 * Builds scrollers out of plain nodes. Both kinds start from the same viewport: a root holding a
 * clipped view, the content that moves in it, and a bar at the right edge. A cell list puts its
 * component on the root and moves the bar itself, while a scroll area uses the engine's scroll
 * view and a follower that passes its state on to the bar.
 */
#include "engine/ui/clip.h"
#include "engine/ui/scroll_view.h"
#include "shell/widgets/kit.h"

namespace kit {
namespace {

constexpr float kBarWidth = 10;

struct Viewport {
    Node& root;
    Node& view;
    Node& content;
    ScrollBar& bar;
};

ScrollBar& scrollBar(Node& parent) {
    const Box rightEdge{engine::anchor::kBottomRight, engine::anchor::kTopRight, {-kBarWidth, 4}, {0, -4}};
    Node& track = sliced(parent, rightEdge, "ui/scroll_bar", kInk.withAlpha(0.6f)).node();
    auto& made = track.add<ScrollBar>();
    made.bar =
        &sliced(track, center(0, 0, kBarWidth, kBarWidth), "ui/scroll_bar", Color::rgb(0xC99A4B)).node();
    return made;
}

Viewport viewport(Node& parent, const Box& box, float contentHeight, Vec2 contentPivot) {
    Node& root = area(parent, "List", box);
    Node& view = area(root, "View", fill(0, 0, kScrollBarRoom, 0));
    // A press starts a drag only if the front-most hit has this tag, so the view needs it for the
    // gaps between cells.
    view.setTag(UIScrollBase::UISCROLLTAG);
    view.add<engine::Clip>();
    view.add<engine::Graphic>();
    return {root, view, area(view, "Content", acrossTop(0, contentHeight).pivotAt(contentPivot)),
            scrollBar(root)};
}

template <class List>
List& makeList(Node& parent, const Box& box, int columns, float rowGap) {
    // The content can stay 0 high: the list keeps the extent itself and places its cells from this
    // top left corner.
    const Viewport port = viewport(parent, box, 0, engine::anchor::kTopLeft);
    auto& made = port.root.add<List>();
    made.rectLayerRTF = &port.view;
    made.scrollLayerRTF = &port.content;
    made.scrollBar = &port.bar;
    made.xTimes = columns;
    made.skimaH = rowGap;
    return made;
}

// The engine's scroll view has no bar of its own. Its bar shows only while there is something to scroll.
class BarFollower : public engine::Component {
public:
    BarFollower(const engine::ScrollView& view, ScrollBar& bar) : view_(view), bar_(bar) {}

    void onAfterFrame() override {
        const Vec2 heights{view_.content().size().y, view_.node().size().y};
        // init puts the thumb back at the top, so it runs only when a height changes, and set must
        // come after it. Content of 800 in a view of 400 shows the bar; 400 in 400 hides it.
        if (std::exchange(heights_, heights) != heights) {
            bar_.init(heights.x, heights.y);
            bar_.node().setActive(heights.x > heights.y);
        }
        bar_.set(view_.share());
    }

private:
    const engine::ScrollView& view_;
    ScrollBar& bar_;
    Vec2 heights_{0, 0};
};

} // namespace

UIScroll& list(Node& parent, const Box& box, int columns, float rowGap) {
    return makeList<UIScroll>(parent, box, columns, rowGap);
}

UIScroll_NoPool& shortList(Node& parent, const Box& box, int columns, float rowGap) {
    return makeList<UIScroll_NoPool>(parent, box, columns, rowGap);
}

UIScrollButton& listCell(Node& parent, Vec2 size) {
    Node& node = area(parent, "Cell", topLeft(0, 0, size.x, size.y).pivotAt(engine::anchor::kTopLeft));
    // Off until the list assigns it an entry. By then the caller must have set func_slotScript,
    // through which the cell shows that entry.
    node.setActive(false);
    auto& cell = node.add<UIScrollButton>();
    cell.targetImage = &sliced(node, fill(), "ui/cell");
    cell.targetImage->touchable = true;
    cell.targetImage->node().setTag(UIScrollBase::UISCROLLTAG);
    cell.PressedSprite = engine::sprite("ui/cell_pressed");
    return cell;
}

engine::ScrollView& scrollArea(Node& parent, const Box& box, float contentHeight) {
    const Viewport port = viewport(parent, box, contentHeight, engine::anchor::kTop);
    auto& view = port.view.add<engine::ScrollView>(port.content);
    port.root.add<BarFollower>(view, port.bar);
    return view;
}

} // namespace kit
