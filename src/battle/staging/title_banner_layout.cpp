#include "battle/draw_order.h"
#include "battle/staging/title_banner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "shell/widgets/kit.h"

using namespace kit;

MapStartTitleAnime& buildTitleBanner(Node& hud) {
    // The banner sets its own scale, so its size on the canvas is its parent's business.
    Node& place = area(hud, "TitleBanner", center(0, 230, 0, 0));
    place.setScale(1.7f);
    // Over the start curtain, which covers the rest of the header.
    place.add<engine::Canvas>(drawOrder::kTitleBanner);
    Node& root = area(place, "Banner", center(0, 0, 480, 200));
    root.setActive(false);

    auto& banner = root.add<MapStartTitleAnime>();
    banner.canvasGroup = &root.add<engine::Group>();
    banner.ornaments = {
        &sliced(root, center(0, 0, 520, 150), "battle/banner_shade"),
        &icon(root, center(0, 82, 400, 36), "battle/banner_crest"),
        &icon(root, center(0, -82, 400, 36), "battle/banner_rule"),
        &sliced(root, center(0, 0, 400, 130), "battle/banner_light"),
    };
    banner.title =
        &label(root, center(0, 0, 440, 150), kCaption.sized(64).unwrapped().colored(engine::kWhite));
    banner.title->gradient = {kCream, kCream, kGold, kGold};
    banner.title->style.lineSpacing = -8;
    return banner;
}
