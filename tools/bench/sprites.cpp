// What a frame costs: a crowded battle's worth of sprites, and a scene in which nothing happens.

#include "allocations.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "support/painted_sprite.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLayers = 5;
constexpr int kSprites = 1500;
// In world units. The disc's page is painted at twice this, 86 pixels a side.
constexpr int kSpriteSize = 43;
// `sprites` fails above this, which guards the batching of its 1505 sprites.
constexpr int kMostDrawCalls = 3;
constexpr int kWarmUpFrames = 5;

// A page that comes from a file, so that it is filtered as the game's art is.
Texture pageFromFile(const std::string& path, const Picture& picture) {
    if (!writePng(picture, path)) throw std::runtime_error("Cannot write " + path);
    return Texture(path);
}

Color paintHaze(Vec2 place) {
    return {place.x, place.y, 1, 0.5f};
}

// Circles round a place, turning and changing colour.
class Wanderer : public Component {
public:
    // Adds the renderer to its own node and keeps a reference, so the renderer must stay there as
    // long as this component does.
    Wanderer(const Sprite& sprite, int order) : renderer_(node().add<SpriteRenderer>(&sprite, order)) {
        // Homes lie within 243 units of the middle across and 432 up or down. The circle adds 20,
        // so the centres stay inside a 540 by 960 field.
        home_.x = cosmeticRandom().range(-0.45f, 0.45f) * kWidth;
        home_.y = cosmeticRandom().range(-0.45f, 0.45f) * kHeight;
        degrees_ = cosmeticRandom().range(0.0f, 360.0f);
        // With orders 0 to 99, a quarter of the orders, and so 375 of the 1500 sprites, are
        // additive.
        renderer_.material.additive = order % 4 == 0;
    }

    void onFrame() override {
        // A full turn takes three seconds, however long the frames are.
        degrees_ += 120 * deltaTime();
        const Vec2 heading = rotated({1, 0}, degrees_);
        node().setPosition(home_ + heading * 20.0f);
        node().setRotation(degrees_);
        // The heading's parts run from -1 to 1, and a colour needs them without the sign.
        renderer_.color = {std::abs(heading.x), std::abs(heading.y), 1, 0.9f};
    }

private:
    SpriteRenderer& renderer_;
    Vec2 home_;
    float degrees_ = 0;
};

// The order of the locals matters: the world is declared last and so destroyed first, while the
// renderer, textures and sprites that it points to still exist.
void sprites(benchmark::State& state) {
    Window window({.offscreen = true});
    Renderer renderer(window);
    const TempFolder folder;
    const Texture layerPage = pageFromFile(folder / "layer.png", paintPicture(kWidth, kHeight, paintHaze));
    const Texture discPage =
        pageFromFile(folder / "disc.png", paintPicture(kSpriteSize * 2, kSpriteSize * 2, paintDisc));
    const Sprite layer{.texture = &layerPage, .size = {kWidth, kHeight}};
    const Sprite disc{.texture = &discPage, .size = Vec2(kSpriteSize)};

    World world;
    world.root().addChild("Camera").add<Camera>().size = kHeight / 2.0f;
    for (int i = 0; i < kLayers; ++i)
        world.root().addChild("Layer").add<SpriteRenderer>(&layer, i - kLayers);
    for (int i = 0; i < kSprites; ++i)
        world.root().addChild("Sprite").add<Wanderer>(disc, i % 100);
    world.draw = [&] {
        renderer.draw(kWidth, kHeight);
        renderer.finish();
    };
    // What the first frames allocate must not count, as a single allocation in the loop below is
    // an error.
    for (int i = 0; i < kWarmUpFrames; ++i)
        world.step();

    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto frame : state) {
        // Counts around the step alone, which leaves out whatever the benchmark library allocates.
        const std::int64_t before = allocationCount();
        world.step();
        allocations += allocationCount() - before;
    }
    state.counters["draw_calls"] = renderer.statistics().drawCalls;
    // Shown as an average per frame, but the check below uses the total: one allocation in 1000
    // frames shows as 0.001 and still fails.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    if (renderer.statistics().drawCalls > kMostDrawCalls) state.SkipWithError("too many draw calls");
    if (allocations > 0) state.SkipWithError("a warm frame allocates");
}
BENCHMARK(sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// The time must not grow with the number of nodes, of which half are idle and half switched off.
void idleNodes(benchmark::State& state) {
    // No draw callback is set here, so the renderer's work is not in the time.
    World world;
    Node& hidden = world.root().addChild("Hidden");
    hidden.setActive(false);
    // Each pass adds one node of either kind, so an argument of 20000 makes 10000 of each.
    for (int i = 0; i < state.range() / 2; ++i) {
        world.root().addChild("Idle");
        // Wanderers have work in every frame, which being under a switched-off parent has to spare
        // them.
        hidden.addChild("Sprite").add<Wanderer>(*whiteSprite(), 0);
    }
    // Keeps the first step after building the scene out of the timing.
    world.step();
    for ([[maybe_unused]] const auto frame : state)
        world.step();
}
// The two sizes differ 200-fold, so a cost per node would show plainly between their times.
BENCHMARK(idleNodes)->Arg(100)->Arg(20000);

} // namespace
