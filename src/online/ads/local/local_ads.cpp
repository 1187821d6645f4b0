/*
 * Plays the game's own adverts behind the ad network interfaces. LocalVideoNetwork becomes ready
 * half a second after load(); play() spends that readiness, reports Started and opens the
 * VideoCard, whose closing callback reports Rewarded, if the video ran to its end, and then
 * Closed. The card and the banner each own a Billboard, whose turn counter picks the advert.
 */
#include "online/ads/local/local_ads.h"

#include "data/localize.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "shell/camera/screen_fitting.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/back_key.h"

#include <cmath>
#include <iterator>

using engine::Color;

namespace {

constexpr float kLoadSeconds = 0.5f;
constexpr float kVideoSeconds = 5;

struct Advert {
    std::string_view picture;
    std::string_view nameKey;
    std::string_view sloganKey;
    Color ground;
};

constexpr Advert kAdverts[]{
    {"ads/slime_spa", "広告スライム温泉", "広告スライム温泉の文句", Color::rgb(0x1F5560)},
    {"ads/mimic_storage", "広告ミミック倉庫", "広告ミミック倉庫の文句", Color::rgb(0x5C2F4A)},
    {"ads/bat_post", "広告コウモリ便", "広告コウモリ便の文句", Color::rgb(0x2C3574)},
};

// The job starts after this frame's reading of the main-thread queue and is over before the next one, so the
// threads' timing never shows.
engine::Task<> fromAnotherThread(engine::Action report) {
    co_await engine::wait::endOfFrame();
    co_await engine::wait::worker(report);
}

} // namespace

void Billboard::show() const {
    // turn only grows, and the remainder wraps it round the table: with three adverts, turn 4
    // shows entry 1.
    const Advert& advert = kAdverts[turn % std::size(kAdverts)];
    ground->color = advert.ground;
    mascot->sprite = engine::sprite(advert.picture);
    name->setText(L::Main(advert.nameKey));
    slogan->setText(L::Main(advert.sloganKey));
}

void VideoCard::open(const engine::Callback<void(bool)>& onClosed) {
    onClosed_ = onClosed;
    seconds_ = 0;
    // Advancing before showing means that a card whose turn starts at 0 opens with entry 1 first.
    ++billboard.turn;
    billboard.show();
    showTime();
    node().setActive(true);
    AndroidEscapeFunc::AddEscapeFunc(node(), [this] { close(); });
}

void VideoCard::close() {
    node().setActive(false);
    // The callback leaves the member before it runs, so one that opens the card again does not
    // lose the new callback. Closing by the back key at 4.9 seconds passes false.
    std::exchange(onClosed_, nullptr)(seconds_ >= kVideoSeconds);
}

void VideoCard::onFrame() {
    seconds_ += engine::deltaTime();
    // Closing comes before the redraw, so the bar stays short of full scale and the countdown ends
    // at 1: at 4.9 seconds, 0.1 is left and rounds up to 1.
    if (seconds_ >= kVideoSeconds) return close();
    showTime();
}

void VideoCard::showTime() const {
    progress->setScale({seconds_ / kVideoSeconds, 1});
    countdown->setText(L::Main("広告の報酬まで", engine::toInt(std::ceil(kVideoSeconds - seconds_))));

    // The mascot bounces on the spot, and sways at half that pace.
    const float beat = seconds_ * 6;
    // At most 4 percent: the width shrinks as the height grows, and the reverse.
    const float stretch = 0.04f * std::sin(beat);
    billboard.mascot->node().setScale({1 - stretch, 1 + stretch});
    billboard.mascot->node().setRotation(3 * std::sin(beat / 2));
}

void LocalVideoNetwork::load() {
    // While the timer runs, a further request changes nothing, so repeated calls do not put off
    // the moment of readiness.
    if (!engine::tween::isRunning(*this))
        engine::tween::after(*this, kLoadSeconds, [this] { isReady_ = true; });
}

void LocalVideoNetwork::play() {
    isReady_ = false;
    report(Event::Started);
    card_.open([this](bool watched) {
        if (watched) report(Event::Rewarded);
        report(Event::Closed);
    });
}

void LocalVideoNetwork::report(Event event) {
    engine::spawn(*this, fromAnotherThread([this, event] { onEvent(event); }));
}

void LocalBanner::load() {
    engine::spawn(*this, fromAnotherThread(onLoaded));
}

void LocalBanner::setShown(bool shown) {
    // Hiding moves the turn on, not showing, so the advert stays the same through the calls to
    // show() in each frame.
    if (!shown) ++billboard.turn;
    billboard.show();
    node().setActive(shown);
}

float LocalBanner::heightInPixels() const {
    // The division takes ScreenResH_x as world units per pixel: at 0.5, 60 units are 120 pixels.
    return kHeight / ScreenMana::ScreenResH_x;
}
