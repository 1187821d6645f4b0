/*
 * Builds small scenes of canvases, images and sprites, then checks both the pixels they paint and
 * the graphics found under a point. Panels sit on a canvas of order 10 and are centred, so a panel
 * of width 80 reaches 40 to either side of its position. The two kinds of check are made on the
 * same scene because drawing order and touch order have to agree. Points are given in world units
 * and turned into screen points before the raycast.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "support/painted_sprite.h"
#include "support/render_test.h"

namespace {

using namespace engine;

constexpr unsigned kRed = 0xff0000;
constexpr unsigned kGreen = 0x00ff00;
constexpr unsigned kBlue = 0x0000ff;

class Canvases : public RenderTest {
protected:
    // Returns the image, whose node serves as the parent for nested panels.
    static Image& panel(Node& parent, std::string_view name, unsigned rgb, Vec2 size, Vec2 position = {}) {
        auto& image = parent.addChild(name).place(anchor::kCenter, position, size).add<Image>();
        image.color = Color::rgb(rgb);
        return image;
    }

    // The names of what is under a point of the world, front first.
    std::string hitsAt(Vec2 point) {
        // A frame runs first so that changes the test has just made are in effect when the ray is
        // cast.
        runFrames(1);
        std::vector<Graphic*> hits;
        Canvas::raycast(camera.worldToScreen(point), hits);
        std::string names;
        for (const Graphic* hit : hits)
            names += hit->node().name();
        return names;
    }

    // The canvas has to be declared before the reference to its node, since members are
    // initialised in the order of declaration.
    Canvas& canvas = root.addChild("Canvas").add<Canvas>(10);
    Node& ui = canvas.node();
};

TEST_F(Canvases, SiblingsAndNestedCanvasesAreDrawnAndHitInOneOrderAmongTheSprites) {
    Node& a = panel(ui, "a", kRed, {80, 80}).node();
    auto& nested = panel(a, "n", kBlue, {10, 10}).node().add<Canvas>(30);
    Node& b = panel(ui, "b", kGreen, {60, 60}).node();
    // Order 20 puts the sprite between the outer canvas at 10 and the nested one at 30. It hides
    // the green panel but is no graphic, so the hits below do not name it.
    root.addChild("Sprite").add<SpriteRenderer>(whiteSprite(), 20).node().setScale(20);
    EXPECT_TRUE(shows({{{0, 0}, kBlue}, {{8, 0}, 0xffffff}, {{20, 0}, kGreen}, {{35, 0}, kRed}}));
    EXPECT_EQ(hitsAt({}), "nba");

    // As first sibling b goes behind a. Disabling the nested canvas takes its panel out of both
    // the picture and the hits.
    b.setSiblingIndex(0);
    nested.setEnabled(false);
    EXPECT_TRUE(shows({{{0, 0}, 0xffffff}, {{20, 0}, kRed}}));
    EXPECT_EQ(hitsAt({}), "ab");
}

TEST_F(Canvases, GraphicOutsideAnyCanvasIsDrawnAtItsOwnOrderAndNeverHit) {
    panel(ui, "ui", kRed, {40, 40});
    auto& loose = panel(root, "loose", kGreen, {60, 20});
    EXPECT_TRUE(shows({{{0, 0}, kRed}, {{25, 0}, kGreen}}));
    // The canvas draws at 10, so 11 brings the loose panel to the front. It still gets no hit, as
    // no canvas holds it.
    loose.order = 11;
    EXPECT_TRUE(shows({{{0, 0}, kGreen}}));
    EXPECT_EQ(hitsAt({}), "ui");
}

TEST_F(Canvases, GroupsAndClipsReachDownThroughNestedCanvases) {
    Node& window = ui.addChild("Window").place(anchor::kCenter, {0, 20}, {40, 40});
    auto& outer = window.add<Group>();
    window.add<Clip>();
    Node& content = panel(window, "c", 0xffffff, {100, 100}).node();
    content.add<Canvas>(11);
    // The two groups multiply: 0.5 * 0.5 leaves a quarter of white, 0x40. The window spans x from
    // -20 to 20 and y from 0 to 40, and the clip cuts the larger panel there although a nested
    // canvas draws it.
    outer.alpha = content.add<Group>().alpha = 0.5f;
    panel(ui, "d", kRed, {10, 10}, {0, -30});
    EXPECT_TRUE(shows({{{19, 39}, 0x404040}, {{20, 20}, 0}, {{0, 40}, 0}, {{0, -1}, 0}, {{0, -30}, kRed}}));
    EXPECT_EQ(hitsAt({0, -10}), "");

    // Invisible is not untouchable: at alpha 0 the panel is still hit, and only blocksTouches lets
    // the touch through.
    outer.alpha = 0;
    EXPECT_EQ(hitsAt({0, 10}), "c");
    outer.blocksTouches = false;
    EXPECT_EQ(hitsAt({0, 10}), "");
}

TEST_F(Canvases, RaycastFollowsTheRealShapeOfWhatIsTouchable) {
    auto& area = ui.addChild("a").place(anchor::kCenter, {}, {80, 10}).add<Graphic>();
    // The bar now lies along the diagonal. (20, -20) is inside its upright bounding box but far
    // from the bar itself, so a test against that box would wrongly hit.
    area.node().setRotation(45);
    EXPECT_EQ(hitsAt({20, 20}), "a");
    EXPECT_EQ(hitsAt({20, -20}), "");

    // Mirroring turns the corners' order round, which must not turn inside into outside. A scale
    // of 0 further down leaves no area to hit.
    area.node().setScale({-1, 1});
    EXPECT_EQ(hitsAt({20, 20}), "a");
    area.touchable = false;
    EXPECT_EQ(hitsAt({}), "");
    area.touchable = true;
    area.node().setScale(0);
    EXPECT_EQ(hitsAt({}), "");
}

TEST_F(Canvases, SlicedImageKeepsItsBordersUntilThereIsNoRoomForThem) {
    PaintedSprite framed(40, 40, [](Vec2 place) {
        return Color::rgb(place.x < 0.5f ? kRed : place.x < 0.75f ? kGreen : kBlue);
    });
    // Of the 40 units, the left 20 are red, the next 10 green and the last 10 blue. Stretched to
    // 100, red keeps -50 to -30 and blue 40 to 50, and green fills the rest.
    framed.borders = {.left = 20, .right = 10};
    auto& image = panel(ui, "Frame", 0xffffff, {100, 20});
    image.sprite = &framed;
    image.mode = Image::Mode::Sliced;
    EXPECT_TRUE(shows({{{-32, 0}, kRed}, {{-25, 0}, kGreen}, {{35, 0}, kGreen}, {{42, 0}, kBlue}}));

    // The borders need 30 but have 18, so both shrink by 0.6 to 12 and 6. Red ends and blue begins
    // at 3, with no middle left.
    image.node().setSizeDelta({18, 20});
    EXPECT_TRUE(shows({{{-10, 0}, 0}, {{1, 0}, kRed}, {{4, 0}, kBlue}, {{9, 0}, 0}}));
}

TEST_F(Canvases, KeptAspectFitsTheRectangleAndTheHookShadesAcrossIt) {
    auto& image = panel(ui, "Icon", 0xffffff, {100, 40});
    image.sprite = whiteSprite();
    image.keepAspect = true;
    // The square sprite is fitted as 40 by 40 in the middle, and place runs from 0 to 1 across
    // that square, not across the 100 wide rectangle. Hence the lower left corner has no red or
    // green, and x = 21 is already outside.
    image.vertexColor = [](Vec2 place, Color color) { return color * Color{place.x, place.y, 1, 1}; };
    EXPECT_TRUE(shows({{{-20, -20}, kBlue}, {{19, -20}, 0xff00ff}, {{0, 19}, 0x82ffff}, {{21, 0}, 0}}));
}

} // namespace
