#include "engine/render/atlas.h"
#include "engine/render/png.h"
#include "engine/render/sprite_renderer.h"
#include "support/log_capture.h"
#include "support/painted_sprite.h"
#include "support/render_test.h"
#include "support/temp_folder.h"

#include <fstream>

namespace {

using namespace engine;

class Atlases : public RenderTest {
protected:
    TempFolder folder;
    LogCapture log;
};

TEST_F(Atlases, RowsBecomeSpritesAndABadOneIsReportedByLine) {
    const auto greenTopRight = [](Vec2 place) {
        return Color::rgb(place.x > 0.5f && place.y > 0.5f ? 0xff00 : 0xff);
    };
    ASSERT_TRUE(writePng(paintPicture(64, 32, greenTopRight), folder / "page_0.png"));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the atlas reads it.
    std::ofstream(folder / "atlas.tsv") << "header\n"
                                           "walk_1\t0\t0\t0\t8\t8\t4\t4\t0.5\t0.5\t1\t2\t3\t4\n"
                                           "broken\t0\tx\t0\t8\t8\t4\t4\t0.5\t0.5\t0\t0\t0\t0\n"
                                           "walk_0\t0\t36\t2\t20\t10\t40\t20\t0\t1\t0\t0\t0\t0\n";
    Atlas atlas(folder.path());
    EXPECT_TRUE(log.contains("atlas.tsv:3"));
    EXPECT_EQ(atlas.find("broken"), nullptr);
    const auto frames = atlas.frames("walk");
    ASSERT_EQ(frames.size(), 2U);
    // walk_1 was written first, yet it is the second frame: frames follow their number, not the
    // row order. Its borders 1 2 3 4 are read as left, bottom, right, top.
    EXPECT_EQ(frames[1]->borders.bottom, 2);
    EXPECT_EQ(frames[1]->borders.right, 3);

    root.addChild("Walker").add<SpriteRenderer>(frames[0]);
    // walk_0 is cut from x 36 to 56 and y 2 to 12 from the top, all within the green quarter.
    // Shown 40 by 20 with its pivot at the top left, it covers x 0 to 40 and y -20 to 0.
    EXPECT_TRUE(shows({{{1, -1}, 0xff00}, {{38, -19}, 0xff00}, {{1, 2}, 0}, {{42, -1}, 0}}));
}

TEST_F(Atlases, MissingPictureIsOneErrorAndAVisibleStandIn) {
    EXPECT_FALSE(hasSprite("nowhere/nothing"));
    // Asking whether a sprite exists must not log; fetching it does, once for both calls below.
    EXPECT_TRUE(log.errors.empty());

    root.addChild("Missing").add<SpriteRenderer>(sprite("nowhere/nothing"));
    EXPECT_EQ(spriteFrames("nowhere/nothing").size(), 1U);
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_TRUE(shows({{{-20, 20}, 0xff00ff}}));
}

TEST_F(Atlases, PngThatCannotBeWrittenIsAFailure) {
    const Picture dot = paintPicture(1, 1, paintDisc);
    EXPECT_FALSE(writePng(dot, folder / "no/such/folder.png"));
    // On Linux this device opens normally and fails when data is written, so errors after opening
    // must be noticed too.
    EXPECT_FALSE(writePng(dot, "/dev/full"));
}

} // namespace
