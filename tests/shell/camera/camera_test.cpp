/*
 * Checks how the picture is sized for a device and how the battle camera frames, follows and
 * shakes. The first tests pass a phone, a type and a quality to ScreenMana, or frame rates to
 * Title_FPSGet, and compare the choice made. The camera tests change the screen or the target, run
 * frames and read the resulting view, while CameraShake is tested without a world.
 */
#include "engine/core/random.h"
#include "engine/device/screen.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/frame_rate_probe.h"
#include "shell/camera/placement.h"
#include "shell/camera/screen_fitting.h"
#include "support/world_test.h"

namespace screen = engine::screen;

namespace {

class Cameras : public WorldTest {
protected:
    // The phone is global state, so it is reset on both sides of a test to keep one test's device
    // out of the next.
    Cameras() { screen::setPhone({}); }
    ~Cameras() override { screen::setPhone({}); }
};

TEST_F(Cameras, TheRenderSizeSuitsTheScreenTheTypeAndTheQuality) {
    struct Case {
        screen::Phone phone;
        int type, quality, width, height;
    };
    // Both sides shrink by the same factor, give or take rounding: 799 of 1080 and 1731 of 2340
    // are each about 0.74. At quality 2, going from type 0 to type 5 cuts the width from 680 to
    // 491.
    for (const Case& each :
         {Case{{1080, 2340, 420}, 0, 0, 799, 1731}, Case{{1080, 2340, 420}, 0, 2, 680, 1474},
          Case{{1080, 2340, 420}, 5, 2, 491, 1064}, Case{{720, 1280, 320}, 1, 0, 615, 1094}}) {
        screen::setPhone(each.phone);
        ScreenMana::init();
        ScreenMana::ChangeScreenRate(each.type, each.quality);
        EXPECT_EQ(screen::size(), engine::Vec2(each.width, each.height));
    }
    ScreenMana::ChangeScreenRate(0, 0);
}

TEST_F(Cameras, ASlowOpeningCoarsensThePicture) {
    EXPECT_EQ(Title_FPSGet::chooseScaleType(std::vector(500, 60.0f)), std::nullopt);
    EXPECT_EQ(Title_FPSGet::chooseScaleType(std::vector(300, 35.0f)), 3);
    EXPECT_EQ(Title_FPSGet::chooseScaleType(std::vector(50, 4.0f)), 5);
    // Having no samples does not count as a fast opening: it yields type 2, not nullopt.
    EXPECT_EQ(Title_FPSGet::chooseScaleType({}), 2);
}

TEST_F(Cameras, TheBattleViewAndItsSpritesAreFittedAgainWhenTheScreenChanges) {
    GameBattleCamera& cameras = buildCameras(root);
    engine::Node& curtain = root.addChild("curtain");
    const auto& sprite = curtain.add<engine::SpriteRenderer>(engine::whiteSprite());
    curtain.add<SpriteCameraXYSet>(*cameras.battleFixCameraSE).holdAllEdges();
    // The smallest view comes last, so the sprite has to shrink again as well as grow.
    for (const auto& [height, size] : {std::pair{1920, 493.9f}, {2340, 500.0f}, {1440, 400.0f}}) {
        screen::setResolution(1080, height);
        runFrames(1);
        EXPECT_NEAR(cameras.battleOrthographicSize, size, 0.05f);
        EXPECT_NEAR(sprite.bounds().max.y, size, 0.05f);
    }
}

TEST_F(Cameras, ItLeadsTheHeroLeansToTheEnemiesAndOutlivesItsTarget) {
    GameBattleCamera& cameras = buildCameras(root);
    engine::Node& hero = root.addChild("hero");
    hero.setPosition({40, 0});
    cameras.SetTargetTF(&hero, 1);
    cameras.SetEneAveX(300);
    runFrames(1);
    // The goal is x = 100, and one frame covers 3.5 of it: the camera eases over instead of
    // jumping.
    EXPECT_FLOAT_EQ(cameras.node().position().x, 3.5f) << "toward 40 - 60 + 120";

    hero.destroy();
    runFrames(1);
    const engine::Vec2 rest = cameras.node().position();
    cameras.JobYure(1);
    runFrames(4);
    EXPECT_NE(cameras.node().position(), rest);
    runSeconds(0.2);
    // The comparison is exact because a shake may leave no offset behind once it ends.
    EXPECT_EQ(cameras.node().position(), rest);
}

TEST(CameraShake, ASecondHitStrengthensAndLengthensIt) {
    CameraShake shake;
    shake.add(1);
    shake.add(1);
    EXPECT_FLOAT_EQ(shake.amplitude(), 2.74f);
    EXPECT_FLOAT_EQ(shake.length(), 0.21f);
}

TEST(CameraShake, LeavesTheGamesRandomSequenceAlone) {
    const engine::Random before = engine::random();
    CameraShake shake;
    shake.add(1);
    // Thirty steps of 0.01 make 0.3 seconds, longer than the 0.21 that even a doubled shake lasts,
    // so the generator is compared after a complete shake.
    for (int frame = 0; frame < 30; ++frame)
        shake.step(0.01f);
    EXPECT_EQ(shake.length(), 0) << "it has ended";
    EXPECT_EQ(engine::random(), before);
}

} // namespace
