/*
 * Adds a tinted, additively blended picture of rays that a component turns.
 */
#include "theme/sunburst.h"

#include "engine/core/clock.h"

namespace theme {
namespace {

constexpr float kDegreesPerSecond = -14;

class Turning : public engine::Component {
public:
    void onFrame() override {
        // Scaled by frame time, so a full turn takes about 25.7 seconds (360 / 14) at any frame
        // rate.
        node().setRotation(node().rotation() + kDegreesPerSecond * engine::deltaTime());
    }
};

} // namespace

Image& sunburst(Node& parent, const Box& box, Color tint) {
    Image& rays = icon(parent, box, "ui/rays");
    rays.color = tint;
    rays.material = engine::kAdditive;
    rays.node().add<Turning>();
    return rays;
}

} // namespace theme
