/*
 * Drags, flicks and taps a scrolling list through simulated pointer input and checks which cells
 * show which entries. The list holds a few cells and gives them new entries as it moves, so the
 * central check compares the entry that a cell shows with the one its place calls for. A second
 * kind of list, without that reuse, is used to test which of two lists takes a drag.
 */
#include "shell/widgets/kit.h"
#include "shell/widgets/scroll_list.h"
#include "support/ui_test.h"

namespace {

namespace feed = engine::input::feed;

// Remembers the entry last shown, so a click reports what the cell showed and not which cell it
// was.
struct Entry : UIScrollButtonFuncExt {
    void showUpdate(int id) override { shown = id; }
    void click() override { clicks->push_back(shown); }

    int shown = -1;
    std::vector<int>* clicks = nullptr;
};

// Rows are 100 apart, and the view is three of them high.
class ScrollListTest : public UiTest {
protected:
    // Each call makes a separate template, even though the cells look the same. The cells write
    // into the fixture's list of clicks, which must live as long as they do.
    UIScrollTemplate makeTemplate() {
        return kit::cellTemplate<Entry>({100, 94},
                                        [this](Entry& entry, engine::Image&) { entry.clicks = &clicks; });
    }

    // Moves the finger up by that many canvas units over ten frames, and lifts it at rest unless it flicks.
    void drag(const engine::Node& from, float distance, bool flick = false) {
        engine::Vec2 point = pointOn(from);
        feed::press(point);
        runFrames(1);
        for (int i = 0; i < 10; ++i) {
            // Pointer positions are fractions of the screen, so canvas units are divided by the
            // canvas height.
            point.y += distance / 10 / theme::kCanvasHeight;
            feed::movePointer(point);
            runFrames(1);
        }
        // A frame at rest before lifting takes the speed out of the finger. Without it the release
        // counts as a flick.
        if (!flick) runFrames(1);
        feed::release(point);
        runFrames(1);
    }

    float scrolled() const { return list.scrollLayerRTF->anchoredPosition().y; }

    void expectEveryEntryInViewIsShown(int entries) const {
        const float bottom = scrolled() + list.rectLayerRTF->size().y;
        // Starts with the first entry of the topmost row in view. Scrolled to 250 with a view of
        // 300, that is entry 6 in row 2, and the last row checked is row 5, whose top at 500 is
        // above the bottom at 550.
        for (int id = engine::toInt(scrolled() / 100) * 3;
             id < entries && id / 3 * 100 < engine::toInt(bottom); ++id) {
            const UIScrollButton* cell = list.GetButtonFromCurrentGameID(id);
            ASSERT_TRUE(cell && cell->node().activeSelf()) << id;
            EXPECT_EQ(static_cast<Entry*>(cell->func_slotScript)->shown, id);
            EXPECT_EQ(cell->node().position(), engine::Vec2(id % 3 * 150, id / 3 * -100));
        }
        // Cells kept beyond the number of entries must be hidden.
        for (const UIScrollButton* cell : list.objList)
            EXPECT_EQ(cell->node().activeSelf(), cell->currentID < entries);
    }

    static inline const kit::Box kBox = kit::center(0, 0, 400 + kit::kScrollBarRoom, 300);
    std::vector<int> clicks;
    UIScrollTemplate cells = makeTemplate();
    UIScroll& list = kit::list(canvas, kBox, 3);
};

} // namespace

TEST_F(ScrollListTest, AFewCellsShowEveryEntryOnTheWayDownAndBack) {
    list.lastInit(&cells, 40);
    // The long drags run past both ends, where the position has to stop: at the bottom after the
    // fourth and at 0 after the last.
    for (const float distance : {200.f, 330.f, 500.f, 500.f, -90.f, -450.f, -700.f}) {
        drag(*list.rectLayerRTF, distance);
        expectEveryEntryInViewIsShown(40);
        if (distance == 200) {
            EXPECT_NEAR(scrolled(), 250, 1);
        }
    }
    EXPECT_EQ(scrolled(), 0);
    // Five rows of three cells serve all 40 entries, as a view of 300 touches at most four rows at
    // once.
    EXPECT_EQ(list.objList.size(), 15U);
}

TEST_F(ScrollListTest, ATapClicksButADragThatStaysOnTheCellDoesNot) {
    list.lastInit(&cells, 40);
    const engine::Node& cell = *canvas.find("Cell4");
    // A movement of one unit still counts as a tap. One of 40 may end on the same cell, yet it
    // adds no second click.
    drag(cell, 1);
    EXPECT_EQ(scrolled(), 0);
    drag(cell, 40);
    EXPECT_EQ(clicks, std::vector{4});
}

TEST_F(ScrollListTest, AFlickGlidesToAStop) {
    // With 400 entries the end is far away, so the list stops because it slows down and not
    // because it runs out.
    list.lastInit(&cells, 400);
    drag(*list.rectLayerRTF, 300, true);
    const float released = scrolled();
    runSeconds(1);
    const float stopped = scrolled();
    runSeconds(1);
    EXPECT_GT(stopped, released + 100);
    EXPECT_EQ(scrolled(), stopped);
    expectEveryEntryInViewIsShown(400);
}

TEST_F(ScrollListTest, ADragMovesOnlyTheListInFront) {
    list.lastInit(&cells, 40);
    UIScroll_NoPool& front = kit::shortList(canvas, kBox, 3);
    front.lastInit(&cells, 13);
    drag(*front.rectLayerRTF, 300);
    EXPECT_EQ(scrolled(), 0);
    // Five rows, of which the last holds one entry, less the view.
    EXPECT_EQ(front.scrollLayerRTF->anchoredPosition().y, 194);
}

TEST_F(ScrollListTest, ARebuildReusesCellsUnlessTheTemplateChanged) {
    list.lastInit(&cells, 40);
    drag(*list.rectLayerRTF, 300);
    // The handle turns false once its cell is destroyed, which tells a rebuilt cell from a reused
    // one.
    const engine::Handle<UIScrollButton> first = list.objList.front();
    // No template means that the current one, and with it the cells, are kept.
    list.lastInit(nullptr, 5);
    EXPECT_EQ(list.objList.front(), first);
    expectEveryEntryInViewIsShown(5);

    const UIScrollTemplate other = makeTemplate();
    list.lastInit(&other, 5);
    runFrames(1);
    EXPECT_FALSE(first);
    expectEveryEntryInViewIsShown(5);
}

TEST_F(ScrollListTest, AViewThatGrowsIsFilledAndOneAsTallAsItsContentKeepsASaneThumb) {
    list.lastInit(&cells, 40);
    drag(*list.rectLayerRTF, 200);
    // The view grows from 300 to 800, so more cells are needed than were made for it at first.
    list.node().setSizeDelta({list.node().size().x, 800});
    list.Resize();
    expectEveryEntryInViewIsShown(40);

    list.node().setSizeDelta({list.node().size().x, 294});
    // Six entries make two rows, 194 high, which leaves nothing to scroll in a view of 294. The
    // thumb must stay at 0 all the same.
    list.lastInit(&cells, 6);
    drag(*list.rectLayerRTF, 100);
    EXPECT_EQ(list.scrollBar->bar->position().y, 0);
}

TEST_F(ScrollListTest, BringingAnEntryIntoViewScrollsTheLeastThatShowsItsWholeRow) {
    list.lastInit(&cells, 40);
    struct Case {
        int entry;
        float scrolledTo;
    };
    // In view already, below the view, above it, and in the last row.
    for (const auto [entry, scrolledTo] :
         {Case{5, 0}, Case{10, 94}, Case{4, 94}, Case{1, 0}, Case{39, 1094}}) {
        // Each case starts where the last one stopped. Entry 10 is in row 3, whose bottom is at
        // 394, and 394 - 300 = 94. Entry 4 is then still in view, so nothing moves.
        list.bringIntoView(entry);
        EXPECT_EQ(scrolled(), scrolledTo) << entry;
        expectEveryEntryInViewIsShown(40);
    }

    // A view shorter than a row shows the row's top.
    list.node().setSizeDelta({list.node().size().x, 60});
    list.Resize();
    // Entry 20 is in row 6, whose top is at 600.
    list.bringIntoView(20);
    EXPECT_EQ(scrolled(), 600);
    expectEveryEntryInViewIsShown(40);
}
