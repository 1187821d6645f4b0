/*
 * Builds the node trees of the boss warning and the bonus quest intro and wires their parts into
 * the components that play them. Both start switched off, so nothing shows until the component is
 * told to play. The warning hangs on two parents: its banner is on the UI canvas, while its wash
 * is a sprite on the field that the component reaches only through a pointer.
 */
#include "battle/draw_order.h"
#include "combat/effects/banners/bonus_quest_intro.h"
#include "combat/effects/banners/boss_warning.h"
#include "combat/effects/effects_layout.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "shell/camera/battle_camera.h"
#include "shell/camera/placement.h"
#include "shell/widgets/kit.h"
#include "theme/layers.h"

using namespace kit;
using engine::SpriteRenderer;

namespace {

constexpr float kBannerRise = 240;
constexpr float kBannerHeight = 280;
constexpr float kHazardHeight = 44;

Image& stripe(Node& banner, const Box& box, std::string_view picture) {
    return area(banner, "Stripe", box).add<Image>(engine::sprite(picture));
}

// It slides that many of its bars a second.
Image& hazardStripe(Node& banner, const Box& box, float speed) {
    Image& image = stripe(banner, box, "effects/banners/hazard");
    image.material = {.repeat = {12, 1}, .scrollSpeed = {speed, 0}};
    return image;
}

SpriteRenderer& buildWash(Node& field) {
    Node& node = field.addChild("BossWash");
    node.setLayer(theme::layer::kBattleFixed);
    auto& wash = node.add<SpriteRenderer>(engine::sprite("effects/banners/wash"), drawOrder::kWash);
    // The wash is no child of the banner, so switching the banner's node off does not hide it.
    // WarningTextAnime switches the two together.
    wash.setEnabled(false);
    node.add<SpriteCameraXYSet>(*GameBattleCamera::inst->battleFixCameraSE).holdAllEdges();
    return wash;
}

} // namespace

WarningTextAnime& buildBossWarning(Node& field, Node& canvas) {
    // The two edges lie at 240 - 140 = 100 and 240 + 140 = 380 from the anchors' height.
    const Vec2 half{0, kBannerHeight / 2};
    const Vec2 rise{0, kBannerRise};
    Node& banner = area(canvas, "BossWarning", {anchor::kLeft, anchor::kRight, rise - half, rise + half});
    banner.setActive(false);

    auto& warning = banner.add<WarningTextAnime>();
    warning.canvasGroup = &banner.add<engine::Group>();
    warning.canvasGroup->blocksTouches = false;
    // WarningStart fades these in by index, so the band comes first and the glare last. The
    // opposite speeds make the two hazard stripes slide in opposite directions.
    warning.stripes = {&stripe(banner, fill(), "effects/banners/band"),
                       &hazardStripe(banner, acrossTop(0, kHazardHeight), 1.5f),
                       &hazardStripe(banner, acrossBottom(0, kHazardHeight), -1.5f),
                       &stripe(banner, fill(0, kHazardHeight, 0, kHazardHeight), "effects/banners/glare")};
    warning.title =
        &label(banner, fill(60, kHazardHeight, 60, kHazardHeight), kCaption.sized(124).unwrapped());
    warning.zenmenFilter = &buildWash(field);
    return warning;
}

BattleStartBonusEffect& buildBonusQuestIntro(Node& field) {
    Node& root = field.addChild("BonusQuestIntro");
    // It plays over the black curtain of a battle's start.
    root.setLayer(theme::layer::kMain);
    root.setActive(false);
    const auto picture = [&root](std::string_view name) -> SpriteRenderer& {
        return root.addChild("Picture").add<SpriteRenderer>(engine::sprite(name),
                                                            theme::order::kScreenWindows - 1);
    };

    auto& intro = root.add<BattleStartBonusEffect>();
    // Only the node is kept, since the ring is scaled but never faded.
    intro.effectTF = &picture("effects/banners/quest_ring").node();
    intro.ico2SR = &picture("effects/banners/quest_rays");
    intro.ico1SR = &picture("effects/banners/guild_hat");
    intro.guildHatIcoSp = intro.ico1SR->sprite;
    return intro;
}
