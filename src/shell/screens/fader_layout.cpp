/*
 * Builds the fader's node tree, switched off, and hands its parts to the component. Init still has
 * to run before a fade can be fed.
 */
#include "engine/ui/group.h"
#include "shell/screens/fader.h"
#include "shell/widgets/kit.h"
#include "theme/canvas.h"
#include "theme/layers.h"

SceneTransitonAnimeMana& buildFader(engine::Node& scene) {
    engine::Node& root = theme::canvas(scene, "Fader", theme::order::kFader);
    root.setActive(false);
    auto& fader = root.add<SceneTransitonAnimeMana>();

    // A little over the edges, where a rounded resolution could leave a line.
    fader.sr = &kit::area(root, "Curtain", kit::fill(-8)).add<engine::Image>();
    fader.sr->color = engine::kBlack;

    engine::Node& words = kit::area(root, "Loading", kit::bottomRight(48, 64, 560, 60));
    fader.strCG = &words.add<engine::Group>();
    // The dots have a label of their own, so the right-aligned words beside them stay still while
    // the number of dots changes.
    fader.LabelGTXW_yomikomi = &kit::label(words, kit::fill(0, 0, 56, 0), kit::kBody.alignedRight());
    fader.animeStrText = &kit::label(words, kit::right(0, 52, 60), kit::kBody);
    return fader;
}
