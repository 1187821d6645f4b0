/*
 * Builds the experience panel, hidden until OpenAndPlusEXP shows it, and hands the component the
 * widgets it will change.
 */
#include "engine/ui/group.h"
#include "hero/experience/game_over_panel.h"
#include "shell/widgets/kit.h"

using namespace kit;

GameOver_Upgrade& buildGameOverExperience(Node& parent, const Box& box) {
    Node& root = sliced(parent, box, "ui/round", Color::rgb(0x322B52)).node();
    root.setActive(false);
    auto& panel = root.add<GameOver_Upgrade>();
    // The group sits on the root, so its alpha fades the icon, the texts and the gauge together.
    panel.cg = &root.add<engine::Group>();

    Node& holder = socket(root, left(32, 176, 176), kGold).node();
    glow(holder, fill());
    panel.icoImage = &icon(holder, fill(20));
    panel.numText = &label(root, fill(236, 44, 32, 136), kBody.sized(38).centered());
    const Gauge bar = gauge(root, acrossBottom(58, 60).inset(236, 0, 32, 0), kSky);
    panel.BerScaleXImage = &bar.fill;
    panel.expText = &bar.text;
    return panel;
}
