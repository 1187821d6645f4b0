/*
 * Draws small scenes and checks the colour at chosen places, with the origin in the middle of a
 * 100 by 100 frame. Most scenes consist of plain boxes or of a picture with four coloured
 * quarters, so that a flip, turn, cut or wrong order shows up as a wrong colour. shows() renders
 * anew, so a test can change a sprite or material and simply ask again. Draw call, triangle and
 * texture counts come from the renderer's statistics for the latest frame.
 */
#include "engine/render/capture.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/ribbon_trail.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "support/painted_sprite.h"
#include "support/render_test.h"

namespace {

using namespace engine;

constexpr unsigned kRed = 0xff0000;
constexpr unsigned kGreen = 0x00ff00;
constexpr unsigned kBlue = 0x0000ff;
constexpr unsigned kLit = 0xffffff;
constexpr unsigned kDark = 0x000000;

// Red and green above blue and white.
Color paintQuarters(Vec2 place) {
    if (place.y > 0.5f) return Color::rgb(place.x < 0.5f ? kRed : kGreen);
    return Color::rgb(place.x < 0.5f ? kBlue : kLit);
}

class Rendering : public RenderTest {
protected:
    // The renderer keeps a pointer to the sprite, so the sprite has to outlive it, and later
    // changes to the sprite show up in the next frame.
    SpriteRenderer& show(const Sprite& sprite, int order = 0) {
        return root.addChild("Sprite").add<SpriteRenderer>(&sprite, order);
    }

    SpriteRenderer& box(unsigned rgb, Vec2 position, Vec2 size, int order = 0) {
        auto& shown = show(*whiteSprite(), order);
        shown.color = Color::rgb(rgb);
        shown.node().setPosition(position);
        // The white sprite is one unit wide and high, so the scale is the size of the box.
        shown.node().setScale(size);
        return shown;
    }

    PaintedSprite quarters{40, 40, paintQuarters};
    PaintedSprite disc{40, 40, paintDisc};
};

TEST_F(Rendering, SpriteIsUprightAndTurnsAndFlipsAboutItsPivot) {
    auto& shown = show(quarters);
    EXPECT_TRUE(shows({{{-10, 10}, kRed}, {{10, 10}, kGreen}, {{-10, -10}, kBlue}, {{25, 0}, kDark}}));

    quarters.pivot = {0, 0};
    shown.flipX = true;
    // With the pivot at the bottom left corner, the flip mirrors the picture about that corner,
    // and it now covers x -40 to 0.
    EXPECT_TRUE(shows({{{-10, 30}, kRed}, {{-30, 30}, kGreen}, {{10, 10}, kDark}}));
    EXPECT_EQ(shown.bounds(), (Rect{{-40, 0}, {0, 40}}));

    shown.flipX = false;
    shown.node().setRotation(90);
    // Unflipped, the red quarter is centred on (10, 30); a quarter turn to the left takes (x, y)
    // to (-y, x), here (-30, 10).
    EXPECT_TRUE(shows({{{-30, 10}, kRed}, {{-30, 30}, kGreen}}));
}

TEST_F(Rendering, OrderDecidesThenAgeWhateverWasSwitchedOnLast) {
    auto& top = box(kRed, {}, {10, 10}, 1);
    auto& older = box(kGreen, {}, {30, 30});
    box(kBlue, {}, {20, 20});
    // A frame is drawn first so that the switching below meets a scene that has already been put
    // in order.
    drawFrame();
    older.setEnabled(false);
    older.setEnabled(true);
    EXPECT_TRUE(shows({{{0, 0}, kRed}, {{7, 0}, kBlue}, {{12, 0}, kGreen}}));

    top.node().destroy();
    older.node().setActive(false);
    EXPECT_TRUE(shows({{{0, 0}, kBlue}, {{12, 0}, kDark}}));
}

TEST_F(Rendering, NormalAndAdditiveShareADrawCallAndColoursClamp) {
    box(0x800000, {}, {100, 100});
    box(kBlue, {-20, 0}, {10, 10}).color.a = 0.5f;
    auto& light = box(kBlue, {0, 0}, {10, 10});
    light.color.a = 0.5f;
    light.material = kAdditive;
    // Clamped to {0, 1, 0, 1}, which is plain opaque green.
    box(kLit, {20, 0}, {10, 10}).color = {-1, 3, 0, 7};
    box(kLit, {200, 0}, {10, 10});
    box(kLit, {}, {10, 10}).color.a = 0;

    // Half blue over 0x800000 halves the red to 0x40; the additive one keeps the red at 0x80 and
    // just adds its blue.
    EXPECT_TRUE(shows({{{-20, 0}, 0x400080}, {{0, 0}, 0x800080}, {{20, 0}, kGreen}}));
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
    // Four boxes of two triangles remain: the backdrop, the normal, the additive and the clamped
    // one.
    EXPECT_EQ(renderer.statistics().triangles, 8) << "what is out of view or transparent is left out";
}

TEST_F(Rendering, APieceJoinsAnEarlierDrawCallOnlyPastWhatItDoesNotOverlap) {
    const Texture otherPage(Picture{1, 1, {255, 255, 255, 255}});
    const Sprite other{.texture = &otherPage};
    box(kBlue, {-20, 0}, {10, 10});
    box(kGreen, {0, 0}, {10, 10}).sprite = &other;
    // Shares the first box's texture and does not touch the green one between them, so it can be
    // drawn with the first: two draw calls for three boxes. A flash of its own does not prevent
    // that.
    box(kBlue, {20, 0}, {10, 10}).material.flash = kWhite;
    EXPECT_TRUE(shows({{{-20, 0}, kBlue}, {{0, 0}, kGreen}, {{20, 0}, 0xffffff}}));
    EXPECT_EQ(renderer.statistics().drawCalls, 2);

    // Covers x 2 to 6 and so overlaps the green box, which reaches 5. Joining the earlier blue
    // call would hide it beneath the green.
    box(kBlue, {4, 0}, {4, 4});
    EXPECT_TRUE(shows({{{-2, 0}, kGreen}, {{4, 0}, kBlue}}));
}

TEST_F(Rendering, CamerasDrawTheirLayersInOrderBetweenTheirHooks) {
    constexpr int kFieldLayer = 9;
    camera.layerMask = 1;
    auto& field = root.addChild("Field").add<Camera>();
    field.layerMask = 1 << kFieldLayer;
    // The lower order draws first, so the main camera must leave this camera's picture standing.
    field.order = -1;
    field.size = 25;
    field.node().setPosition({500, 0});
    auto& far = box(kGreen, {500, 0}, {20, 20}, 100);
    far.node().setLayer(kFieldLayer);
    box(kRed, {}, {10, 10});
    // Has the highest order but is on the default layer, which the field camera leaves out, and it
    // lies outside the main camera's view.
    box(kLit, {500, 0}, {100, 100}, 200);
    far.color = kWhite;
    field.preRender = [&] { far.color = Color::rgb(kGreen); };
    field.postRender = [&] { far.color = kBlack; };

    // The size of 25 is half the visible height, so the field camera shows 50 units across the
    // frame and magnifies twice: the box reaches 20 from the middle instead of 10. Green proves
    // that preRender ran before the drawing, and the black below that postRender followed it.
    EXPECT_TRUE(shows({{{0, 0}, kRed}, {{18, 0}, kGreen}, {{22, 0}, kDark}}));
    EXPECT_EQ(far.color, kBlack);
    EXPECT_EQ(field.screenToWorld({100, 0}), Vec2(525, -25));
    EXPECT_EQ(field.worldToScreen({475, 25}), Vec2(0, 100));
}

TEST_F(Rendering, TilesRepeatFromTheBottomLeftAndTheLastIsCut) {
    auto& shown = show(quarters);
    shown.mode = FillMode::Tiled;
    shown.size = {90, 40};
    // The tiles begin at x = -45, -5 and 35. The third has 10 units of room, so just the left part
    // of its red half is seen.
    EXPECT_TRUE(shows(
        {{{-35, 10}, kRed}, {{-15, 10}, kGreen}, {{5, 10}, kRed}, {{43, 10}, kRed}, {{47, 10}, kDark}}));
}

TEST_F(Rendering, MasksActByShapeOnTheOrdersOfTheirRange) {
    auto& mask = root.addChild("Mask").add<SpriteMask>(&disc);
    mask.highestOrder = 2;
    box(kRed, {}, {100, 100}, 1).maskInteraction = MaskInteraction::VisibleInside;
    box(kGreen, {}, {100, 100}, 2).maskInteraction = MaskInteraction::VisibleOutside;
    // Order 3 is above the mask's range, so no mask covers this box and, being visible inside a
    // mask only, it is not drawn at all.
    box(kBlue, {}, {100, 100}, 3).maskInteraction = MaskInteraction::VisibleInside;
    box(kLit, {}, {4, 100}, 4);
    // (18, 18) is about 25 from the centre, outside the disc's radius of 20 though inside its
    // square, which shows that the shape counts.
    EXPECT_TRUE(shows({{{10, 0}, kRed}, {{18, 18}, kGreen}, {{0, 0}, kLit}, {{0, 40}, kLit}}));

    mask.setEnabled(false);
    // With no mask left, what is visible inside vanishes and what is visible outside appears
    // everywhere.
    EXPECT_TRUE(shows({{{10, 0}, kGreen}}));
}

TEST_F(Rendering, FlashAndOutlineFollowTheShapeAndFadeWithIt) {
    auto& shown = show(disc);
    shown.color = Color::rgb(kBlue);
    shown.material = {.flash = {0, 1, 0, 0.5f}, .outlineColor = Color::rgb(kRed), .outlineWidth = 6};
    // A flash of one half mixes blue and green evenly. The outline adds 6 to the radius of 20, so
    // 22 and 23 are red, while (23, 23) is about 32 away and stays dark.
    EXPECT_TRUE(shows({{{0, 0}, 0x008080}, {{22, 0}, kRed}, {{0, -23}, kRed}, {{23, 23}, kDark}}));

    shown.color.a = 0.5f;
    EXPECT_TRUE(shows({{{0, 0}, 0x004040}, {{22, 0}, 0x800000}}));
}

TEST_F(Rendering, ScrollingWrapsWithinTheSpriteAndNotItsPage) {
    // Selects the red quarter of the page alone. Scrolling by half must wrap inside it; any other
    // colour would come from a neighbour.
    quarters.uv = {{0, 0.5f}, {0.5f, 0}};
    auto& shown = show(quarters);
    shown.material.scroll = {0.5f, 0.5f};
    EXPECT_TRUE(shows({{{10, 10}, kRed}, {{-10, -10}, kRed}}));

    quarters.uv = Sprite().uv;
    shown.material = {.scrollSpeed = {1, 0}};
    runFrames(28);
    // Any shift between a quarter and three quarters of the width swaps these two colours, so the
    // exact frame time does not matter.
    EXPECT_TRUE(shows({{{-10, 10}, kGreen}, {{10, 10}, kRed}}));
}

TEST_F(Rendering, BurningEatsThePictureFromWholeToGone) {
    auto& shown = box(kLit, {}, {100, 100});
    const auto shareLeft = [&](float burn) {
        shown.material.burn = burn;
        drawFrame();
        int lit = 0;
        // Four bytes per pixel, of which the red one is read; the box fills the 10000 pixels of
        // the frame, so the result is a share from 0 to 1.
        for (std::size_t red = 0; red < frame.pixels.size(); red += 4)
            lit += frame.pixels[red] > 0;
        return lit / 1e4;
    };
    EXPECT_EQ(shareLeft(0.01f), 1);
    EXPECT_NEAR(shareLeft(0.55f), 0.5, 0.25);
    EXPECT_EQ(shareLeft(1), 0);
}

TEST_F(Rendering, CaptureKeepsItsFrameUprightEvenWhenItIsInThatFrame) {
    Capture capture;
    auto& original = show(quarters);
    // Scaled to fill the frame and ordered behind everything, so the captured picture becomes the
    // background of later frames, including those that are captured.
    auto& still = show(*capture.sprite(), -1);
    still.node().setScale(100);
    capture.request();
    EXPECT_TRUE(Capture::anyPending());
    drawFrame();
    EXPECT_FALSE(Capture::anyPending());

    original.node().setPosition({30, -30});
    // The original has moved to the lower right, so these two colours come from the capture.
    EXPECT_TRUE(shows({{{-10, 10}, kRed}, {{-10, -10}, kBlue}}));
    capture.request();
    drawFrame();
    original.setEnabled(false);
    // The second capture holds the first one, still red at (-10, 10), as well as the original at
    // its new place, whose green quarter is centred on (40, -20).
    EXPECT_TRUE(shows({{{-10, 10}, kRed}, {{40, -20}, kGreen}}));
}

TEST_F(Rendering, CoveragePageShowsWhatIsWrittenAfterItsFirstUse) {
    auto page = std::make_unique<Texture>(50, 50, Texture::Format::Coverage);
    const Sprite sprite{.texture = page.get(), .size = {100, 100}};
    auto& shown = show(sprite);
    shown.color = Color::rgb(kGreen);
    // Drawing the empty page first makes sure that later writes reach a texture already in use.
    EXPECT_TRUE(shows({{{-45, 45}, kDark}}));

    page->write(45, 45, 5, 5, std::vector<std::uint8_t>(25, 128));
    page->write(0, 0, 5, 5, std::vector<std::uint8_t>(25, 255));
    // One texel is 2 units wide and rows count from the top, so (45, 45) is the bottom right
    // corner. A coverage of 128 out of 255 gives half the green.
    EXPECT_TRUE(shows({{{-45, 45}, kGreen}, {{45, -45}, 0x008000}, {{0, 0}, kDark}}));
    // 46 + 5 = 51 passes the page's edge at 50.
    EXPECT_THROW(page->write(46, 0, 5, 5, std::vector<std::uint8_t>(25)), std::out_of_range);

    // The sprite points at the page, so it is taken off before the page is destroyed. The next
    // frame then has to let go of the renderer's own texture as well.
    shown.sprite = nullptr;
    page.reset();
    drawFrame();
    EXPECT_EQ(renderer.statistics().textures, 0);
}

TEST_F(Rendering, LineCarriesItsSpriteAlongAndKeepsItsWidthRoundACorner) {
    auto& line = root.addChild("Line").add<LineRenderer>();
    line.points = {{-40, 0}, {0, 0}, {0, 40}};
    line.startWidth = line.endWidth = 20;
    line.sprite = &quarters;
    // The sprite's width is spread over the 80 units of the line, so the corner falls on its
    // middle: red and blue lie on the first leg, green and white on the second. The sprite's top
    // is to the left of the direction of travel.
    EXPECT_TRUE(shows(
        {{{-30, 8}, kRed}, {{-30, -9}, kBlue}, {{-9, 30}, kGreen}, {{8, 30}, kLit}, {{12, 30}, kDark}}));
}

TEST_F(Rendering, RibbonCoversWhatItsPointsSweptAndThenDiesAway) {
    Node& blade = root.addChild("Blade");
    blade.setPosition({-40, 0});
    auto& trail = blade.add<RibbonTrail>();
    trail.startPoint = blade;
    trail.endPoint = blade.addChild("Tip");
    trail.endPoint->setPosition({0, 20});
    trail.frames = 9;
    // Keeps the old end at full strength, so the checks can expect pure white there.
    trail.tailOpacity = 1;
    for (const float x : {-40, -20, 0, 20}) {
        blade.setPosition({x, 0});
        runFrames(1);
    }
    // The edge from the blade to its tip is 20 high and went from x = -40 to 20, so the ribbon
    // fills just that rectangle.
    EXPECT_TRUE(shows({{{-30, 10}, kLit}, {{15, 18}, kLit}, {{0, 25}, kDark}, {{30, 10}, kDark}}));

    // More frames than the 9 the trail keeps, all without movement, so the whole ribbon has died
    // away.
    runFrames(12);
    EXPECT_TRUE(shows({{{15, 10}, kDark}}));

    blade.setPosition({-40, 0});
    trail.restart();
    EXPECT_TRUE(shows({{{0, 10}, kDark}})) << "a restart leaves no streak from the old place";

    // The trail outlives one of its end points and must cope with the next frame without it.
    trail.endPoint->destroy();
    runFrames(1);
    EXPECT_TRUE(shows({{{0, 10}, kDark}}));
}

TEST(Letterbox, CentresThePhoneInAWindowOfAnyShape) {
    const auto fit = [](int width, int height) {
        const PixelRect view = letterbox(width, height, {1080, 1920});
        return std::array{view.x, view.y, view.width, view.height};
    };
    // The full height of 960 allows a width of 960 * 1080 / 1920 = 540, and half of the 460 left
    // over is 230. The narrow window is limited by its width instead: 480 high, with 260 above.
    EXPECT_EQ(fit(1000, 960), (std::array{230, 0, 540, 960}));
    EXPECT_EQ(fit(270, 1000), (std::array{0, 260, 270, 480}));
    // A window without area still gets a view of one pixel, so the size is not zero.
    EXPECT_EQ(fit(0, 0), (std::array{0, 0, 1, 1}));
}

} // namespace
