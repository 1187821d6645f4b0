/*
 * Builds the ads' canvas with the banner strip and the full-screen video card, and connects the
 * managers that run them. The builders make pictures and labels without content and hand them to
 * the billboards, so the adverts can fill them in later. Both video networks share one card, and
 * the reward manager gets both networks along with the map's bonus button.
 */
#include "online/ads/ads_layout.h"

#include "engine/ui/group.h"
#include "engine/ui/landmark.h"
#include "online/ads/banner.h"
#include "online/ads/bonus_button.h"
#include "online/ads/local/local_ads.h"
#include "online/ads/rewarded_video.h"
#include "shell/camera/screen_fitting.h"
#include "shell/widgets/kit.h"
#include "theme/canvas.h"
#include "theme/layers.h"
#include "theme/sunburst.h"

using namespace kit;

namespace {

// Says what it is, even though it sells nothing.
void adMark(Node& parent, const Box& box) {
    label(pill(parent, box).node(), fill(10, 2, 10, 2), kNote.sized(22).centered().unwrapped(),
          mainText("広告"));
}

LocalBanner& buildBanner(Node& canvas) {
    // The banner's height is turned into canvas units here, so the strip matches what the banner
    // reports for itself.
    constexpr float kHeight = LocalBanner::kHeight / theme::kCanvasScale;
    Node& root = area(canvas, "Banner", fill());
    // Banner and video card start inactive, so neither covers the game before it is shown.
    root.setActive(false);
    root.add<SafeAreaUIAdjust>(false);
    auto& banner = root.add<LocalBanner>();

    Node& strip = area(root, "Strip", acrossTop(0, kHeight));
    banner.billboard.ground = &sliced(strip, fill(), "ui/fill");
    sliced(strip, acrossBottom(0, 4), "ui/fill", kInk);
    // The ground fills the whole strip, but the content keeps to the canvas width in the middle,
    // so it stays together on a wide screen.
    Node& advert = area(strip, "Advert", center(0, 2, theme::kCanvasWidth, kHeight));
    glow(advert, left(0, 180, kHeight), kCream.withAlpha(0.25f));
    banner.billboard.mascot = &icon(advert, left(34, 112, 108));
    banner.billboard.name =
        &label(advert, topLeft(170, 14, 560, 50), kHeading.sized(34).outlined().unwrapped());
    banner.billboard.slogan = &label(advert, topLeft(170, 64, 706, 42), kBody.sized(26).unwrapped());
    adMark(advert, topRight(24, 18, 128, 38));
    return banner;
}

VideoCard& buildVideoCard(Node& canvas) {
    Node& root = area(canvas, "Video", fill());
    root.setActive(false);
    root.add<engine::Landmark>(engine::Landmark::Kind::Window);
    auto& card = root.add<VideoCard>();

    card.billboard.ground = &sliced(root, fill(), "ui/fill");
    // The ground fills the screen and takes touches itself, so those beside the close button do
    // not reach the game below.
    card.billboard.ground->touchable = true;
    theme::sunburst(root, center(0, 200, 1300, 1300), kCream.withAlpha(0.22f));
    card.billboard.mascot = &icon(root, center(0, 200, 620, 620).pivotAt(anchor::kBottom));

    // The name takes the top of the sign, from 28 down to 128, and the slogan starts at 136, so
    // the two do not overlap.
    Node& sign = plate(root, center(0, -290, 780, 290)).node();
    card.billboard.name = &label(sign, acrossTop(28, 100, kMargin), kTitle.sized(64).outlined().unwrapped());
    card.billboard.slogan = &label(sign, fill(kMargin, 136, kMargin, 32), kBody.sized(36).centered());

    card.countdown = &label(root, acrossBottom(150, 52, kMargin), kCaption);
    card.progress = &bar(root, bottom(100, 640, 36), kYellow).node();
    adMark(root, topLeft(kMargin, 56, 128, 44));
    // The button only passes the wish on; the card itself decides what closing means for the play.
    iconButton(root, "CloseVideo", topRight(kMargin, 42, 72, 72), "ui/close").onClick = [&card] {
        card.close();
    };
    return card;
}

} // namespace

ADGameMana& buildAds(Node& scene, ButtonW& bonusButton) {
    Node& canvas = theme::canvas(scene, "Ads", theme::order::kAds);
    auto& banner = canvas.add<QVRAdsMana>();
    // Must be set before the component starts, since QVRAdsMana's onStart uses it without a check.
    banner._BannerAdrill = &canvas.add<BannerAdrill>(buildBanner(canvas));

    // The bonus component is added to the map's own button, and uses the group already on that
    // node to fade it.
    auto& bonus = bonusButton.node().add<MapSelectMovieRewardButton>();
    bonus.cg = bonusButton.node().get<engine::Group>();
    // Starts clear, so the first ON fades it in from nothing.
    bonus.cg->alpha = 0;
    bonusButton.onClick = [&bonus] { bonus.BUTTON_ON(); };

    VideoCard& card = buildVideoCard(canvas);
    // Two networks on one card, so only one of them can sensibly play at a time.
    auto& firstNetwork = canvas.add<LocalVideoNetwork>(card);
    auto& secondNetwork = canvas.add<LocalVideoNetwork>(card);
    auto& videos = canvas.add<QVRMovieRewardMana>(firstNetwork, secondNetwork);
    videos._MapSelectMovieRewardButton = &bonus;

    auto& ads = canvas.add<ADGameMana>();
    ads._QVRMovieRewardMana = &videos;
    return ads;
}
