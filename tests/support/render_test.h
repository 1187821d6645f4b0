// The fixture for tests that look at pixels: an offscreen renderer and a camera on a screen of 100 by 100,
// where a world unit is a pixel and the origin is in the middle.
#pragma once

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

#include <fmt/format.h>

#include <cmath>

class RenderTest : public WorldTest {
protected:
    RenderTest() { useScreen(100, 100); }
    ~RenderTest() override { engine::screen::setPhone({}); }

    void useScreen(int width, int height) {
        engine::screen::setPhone({width, height});
        camera.size = static_cast<float>(height) / 2;
    }

    void drawFrame() {
        world.step();
        renderer.draw(engine::screen::width(), engine::screen::height());
        frame = renderer.readFrame();
    }

    // Of the last frame drawn, as 0xRRGGBB.
    unsigned pixel(engine::Vec2 point) const {
        const int x = engine::toInt(std::floor(point.x)) + frame.width / 2;
        const int y = frame.height / 2 - 1 - engine::toInt(std::floor(point.y));
        const auto at = static_cast<std::size_t>(y * frame.width + x) * 4;
        return static_cast<unsigned>(frame.pixels.at(at) << 16 | frame.pixels[at + 1] << 8 |
                                     frame.pixels[at + 2]);
    }

    struct Spot {
        engine::Vec2 point;
        unsigned rgb;
    };

    // Draws a frame and compares these spots of it, allowing for rounding.
    testing::AssertionResult shows(std::initializer_list<Spot> spots) {
        constexpr int kTolerance = 4;
        drawFrame();
        for (const auto& [point, rgb] : spots) {
            const unsigned found = pixel(point);
            for (const int shift : {0, 8, 16}) {
                const int difference =
                    static_cast<int>(found >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF);
                if (std::abs(difference) <= kTolerance) continue;
                return testing::AssertionFailure()
                       << fmt::format("({}, {}) is {:06x}, not {:06x}", point.x, point.y, found, rgb);
            }
        }
        return testing::AssertionSuccess();
    }

    engine::Window window{{.offscreen = true}};
    engine::Renderer renderer{window};
    engine::Camera& camera = root.addChild("Camera").add<engine::Camera>();
    engine::Picture frame;
};
