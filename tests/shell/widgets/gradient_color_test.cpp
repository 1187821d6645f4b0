/*
 * Checks that the vertical and horizontal gradients are multiplied into an image's vertex colours,
 * and that disabling them gives the plain colour back.
 */
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/widgets/gradient_color.h"
#include "support/world_test.h"

namespace {

struct Gradient : GradientSpriteColor {};
using GradientColorTest = WorldTest;
using engine::Color;

} // namespace

TEST_F(GradientColorTest, BothGradientsMultiplyTheImageWhileEnabled) {
    const auto& image = root.add<engine::Image>();
    auto& gradient = root.add<Gradient>();
    const auto at = [&image](float x, float y) { return image.vertexColor({x, y}, Color::grey(0.5f)); };

    gradient.SetAnimeTBL(engine::kWhite, engine::kBlack, {1, 0, 0, 1}, 0.1f, engine::Ease::Linear);
    runSeconds(0.2);
    // Halfway up, white and black mix to 0.5, which times the given 0.5 is 0.25. At x = 0 the red
    // side leaves just the red channel.
    EXPECT_EQ(at(1, 0.5f), Color::grey(0.25f));
    EXPECT_EQ(at(0, 1), (Color{0.5f, 0, 0, 1}));

    gradient.setGradientOffsetVertical(0.5f);
    EXPECT_EQ(at(1, 0.75f), Color::grey(0.5f));

    gradient.setEnabled(false);
    EXPECT_EQ(at(0, 0), Color::grey(0.5f));
}
