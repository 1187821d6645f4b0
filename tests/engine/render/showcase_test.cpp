// One scene with every drawing feature. It leaves `showcase.png` in the working folder, to be looked at.

#include "engine/render/capture.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/ribbon_trail.h"
#include "engine/render/png.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/log_capture.h"
#include "support/painted_sprite.h"
#include "support/render_test.h"

namespace {

using namespace engine;

constexpr int kColumns = 4;
constexpr float kCellSize = 135;
constexpr Color kGold = Color::rgb(0xffe090);
constexpr Color kSky = Color::rgb(0x4aa8ff);

// A diamond: fromEdge is 0.5 in the middle, 0 where the two distances add up to 0.5, and negative
// beyond. Times 50, the alpha passes 1 at 0.02 inside that line, under two of the 84 pixels, so
// the edge is soft but narrow.
Color paintGem(Vec2 place) {
    const float fromEdge = 0.5f - std::abs(place.x - 0.5f) - std::abs(place.y - 0.5f);
    return lerp(kSky, kWhite, place.x < 0.5f && place.y > 0.5f ? 0.6f : 0).withAlpha(fromEdge * 50);
}

Color paintGlow(Vec2 place) {
    // Without the clamp the corners, further than 0.5 from the middle, would go negative, and the
    // square below would turn that into light again.
    const float nearness = clamp01(1 - 2 * length(place - 0.5f));
    return kWhite.withAlpha(nearness * nearness * 2);
}

Color paintFrame(Vec2 place) {
    const Color fill = length(place - 0.5f) > 0.4f ? kGold : Color::rgb(0x4a3f7a);
    return fill.withAlpha(paintDisc(place).a);
}

// The add methods take their places through cell(), which also remembers them for the test to
// sample at the end. A new feature is therefore checked without code of its own, as long as it
// draws near the middle of its cell.
class Showcase : public RenderTest {
protected:
    Showcase() {
        useScreen(540, 960);
        // Twice 19 of the 40 painted pixels belong to the borders, which leaves a strip of two
        // pixels between them for the sliced image.
        border.borders = {19, 19, 19, 19};
    }

    // The next free place of the grid, with a caption under it.
    Node& cell(std::string_view caption) {
        // Taken before the new cell is stored, so it counts from 0. It is an int because the row
        // is negated below, where an unsigned size would wrap. Index 5 is column 1 of row 1 and
        // lands at (-67, 285).
        const auto index = static_cast<int>(cells.size());
        Node& node = *cells.emplace_back(&root.addChild(caption));
        node.setPosition(Vec2(-202, 420) + Vec2(index % kColumns, -(index / kColumns)) * kCellSize);
        // So far below the centre, the caption stays out of the 60 by 60 square that the test
        // samples and cannot pass for the mark of the feature.
        write(node, caption, {0, -62});
        return node;
    }

    static Label& write(Node& parent, std::string_view text, Vec2 position) {
        auto& label =
            parent.addChild("Label").place(anchor::kCenter, position, {kCellSize, 24}).add<Label>(text);
        label.style.fontSize = 15;
        return label;
    }

    SpriteRenderer& show(std::string_view caption, const Sprite& sprite) {
        return cell(caption).addChild("Sprite").add<SpriteRenderer>(&sprite);
    }

    Image& image(std::string_view caption, const Sprite* sprite, Image::Mode mode = Image::Mode::Simple) {
        Node& canvas = cell(caption).addChild("Canvas").add<Canvas>().node();
        return canvas.addChild("Image").place(anchor::kCenter, {}, {110, 76}).add<Image>(sprite, mode);
    }

    void addSprites() {
        show("flipped", gem).flipY = true;
        show("additive", glow).material = kAdditive;
        show("flash", gem).material.flash = {1, 0.3f, 0.3f, 0.8f};
        show("outline", gem).material = {.outlineColor = kGold, .outlineWidth = 5};
        show("scrolling", gem).material = {.repeat = {2, 2}, .scrollSpeed = {0.6f, 0}};
        show("burning", gem).material.burn = 0.45f;

        auto& tiled = show("tiled", gem);
        tiled.mode = FillMode::Tiled;
        tiled.size = {110, 76};

        auto& masked = show("masked", gem);
        masked.maskInteraction = MaskInteraction::VisibleOutside;
        masked.node().addChild("Mask").add<SpriteMask>(&border).node().setPosition({15, 0});
    }

    void addImages() {
        image("sliced", &border, Image::Mode::Sliced);
        image("keep aspect", &gem).keepAspect = true;
        image("gradient", nullptr).vertexColor = [](Vec2 place, Color) {
            return Color{place.x, place.y, 0.6f};
        };

        Node& window = image("clip and group", nullptr).node();
        window.add<Clip>();
        window.add<Group>().alpha = 0.6f;
        // Taller than the window, 110 against 76, and pushed to the right, so that part of it
        // sticks out for the Clip to cut.
        window.addChild("Gem").place(anchor::kRight, {40, 10}, {110, 110}).add<Image>(&gem);
    }

    void addEffects() {
        auto& beam = cell("line").add<LineRenderer>();
        beam.points = {{-50, -30}, {0, 30}, {50, -30}};
        beam.startWidth = 30;
        beam.endWidth = 8;
        beam.sprite = &gem;
        beam.material.repeat = {6, 1};

        // Remembered because the ribbon follows motion: the test turns this node between frames,
        // which sweeps the hilt and the tip along circles of radius 15 and 50.
        blade = &cell("ribbon").addChild("Blade");
        auto& trail = blade->add<RibbonTrail>();
        trail.startPoint = blade->addChild("Hilt").place(anchor::kCenter, {15, 0}, {});
        trail.endPoint = blade->addChild("Tip").place(anchor::kCenter, {50, 0}, {});
        trail.frames = 9;
        trail.color = kSky;

        const ParticleStyle sparks{.sprite = &glow,
                                   .material = kAdditive,
                                   .looping = true,
                                   .rate = 120,
                                   .lifetime = 0.5f,
                                   .speed = {90, 200},
                                   .direction = {{60, 120}},
                                   .gravity = {0, -400},
                                   .stretch = 2,
                                   .startColor = kGold};
        cell("particles").add<ParticleSystem>(sparks).play();
    }

    void addTexts() {
        // Each text has a cell to itself, so a script that draws nothing cannot hide behind the
        // others.
        for (const char* text :
             {"剣を守れ", "Guard the sword", "검을 지켜라", "守护宝剑", "守護寶劍", "¡Protégela!",
              "Jaga pedang", "Garde l’épée", "Защити меч", "Kılıcı koru ğİş", "Schütze es"}) {
            auto& label = write(cell("text"), text, {});
            label.color = kGold;
            label.outlineWidth = 0.1f;
        }
    }

    // Renderers are given the addresses of these sprites, so they are members and outlast the test
    // body that draws them.
    PaintedSprite gem{84, 84, paintGem};
    PaintedSprite glow{84, 84, paintGlow};
    PaintedSprite border{40, 40, paintFrame};
    Capture capture;
    std::vector<Node*> cells;
    Node* blade = nullptr;
};

TEST_F(Showcase, EveryFeatureLeavesItsMarkInOneFrame) {
    const LogCapture log;
    addSprites();
    addImages();
    addEffects();
    addTexts();
    // The scale keeps the 540 to 960 proportions of the screen.
    show("capture", *capture.sprite()).node().setScale({54, 96});
    for (int i = 0; i < 30; ++i) {
        blade->setRotation(blade->rotation() - 35);
        runFrames(1);
    }
    // The cell "capture" shows a picture of the screen, so the first draw yields the picture and
    // the second can show it in the saved frame.
    capture.request();
    drawFrame();
    drawFrame();
    EXPECT_TRUE(writePng(frame, "showcase.png"));

    EXPECT_EQ(log.errors, std::vector<std::string>());
    // The lower left corner lies outside the sampled squares, which reach no further than x = -232
    // and y = -420.
    const unsigned backdrop = pixel({-270, -480});
    for (const Node* node : cells) {
        int marked = 0;
        // Walks the square row by row with offsets from -30 to 29. Of its 3600 points more than
        // 100 must differ from the backdrop.
        for (int i = 0; i < 60 * 60; ++i)
            marked += pixel(node->position() + Vec2(i % 60 - 30, i / 60 - 30)) != backdrop;
        EXPECT_GT(marked, 100) << node->name();
    }
}

} // namespace
