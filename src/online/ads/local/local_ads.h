// Stand-ins for the ad networks, which need no connection and advertise only the shops of the game's world.
// Like real ones they report from another thread, yet always so that the report is read in the next frame.
#pragma once

#include "engine/scene/component.h"
#include "online/ads/ad_network.h"

#include <cstddef>

namespace engine {
class Image;
}
class GlyphTextCvsW;

// A place that shows the adverts, one after another.
struct Billboard {
    engine::Image* ground = nullptr;
    engine::Image* mascot = nullptr;
    GlyphTextCvsW* name = nullptr;
    GlyphTextCvsW* slogan = nullptr;
    std::size_t turn = 0;

    // Shows the advert whose turn it is, in the language of the moment.
    void show() const;
};

// What both networks play: a card over the whole screen, which closes by itself after five seconds.
class VideoCard : public engine::Component {
public:
    Billboard billboard;
    engine::Node* progress = nullptr; // its x scale is the share watched
    GlyphTextCvsW* countdown = nullptr;

    void open(const engine::Callback<void(bool watched)>& onClosed);
    void close();

    void onFrame() override;

private:
    void showTime() const;

    engine::Callback<void(bool)> onClosed_;
    float seconds_ = 0;
};

class LocalVideoNetwork : public engine::Component, public VideoNetwork {
public:
    explicit LocalVideoNetwork(VideoCard& card) : card_(card) {}

    void load() override;
    bool isReady() const override { return isReady_; }
    void play() override;

private:
    void report(Event event);

    VideoCard& card_;
    bool isReady_ = false;
};

// A still strip that takes no touches. It has a new advert each time that it comes back.
class LocalBanner : public engine::Component, public BannerView {
public:
    // In world units.
    static constexpr float kHeight = 60;

    Billboard billboard;

    void load() override;
    void setShown(bool shown) override;
    float heightInPixels() const override;

    void onFrame() override { billboard.show(); }
};
