// One adapter for each of the two video networks. Each hands its network's events whole to the main thread,
// where they reach QVRMovieRewardMediator.
#pragma once

#include "online/ads/ad_network.h"

#include <array>

class VideoAdapter {
public:
    explicit VideoAdapter(VideoNetwork& network);
    VideoAdapter(const VideoAdapter&) = delete;
    VideoAdapter& operator=(const VideoAdapter&) = delete;
    virtual ~VideoAdapter() = default;

    virtual void LoadStart() = 0;
    virtual bool IsLoaded() const { return network_.isReady(); }
    // Whether a video started.
    virtual bool Show();

protected:
    virtual void handle(VideoNetwork::Event event);

    VideoNetwork& network_;

private:
    // Their addresses tell the events apart in the queue, where an equal one does not wait twice.
    std::array<char, static_cast<std::size_t>(VideoNetwork::Event::Closed) + 1> identities_{};
};

// The first network: one ad is requested at a time, and the next as soon as that one is closed.
class MovieRewardAdrill : public VideoAdapter {
public:
    using VideoAdapter::VideoAdapter;

    void LoadStart() override;
    bool IsLoaded() const override { return hasRewardedAd_ && VideoAdapter::IsLoaded(); }
    bool Show() override;

private:
    void handle(VideoNetwork::Event event) override;

    bool hasRewardedAd_ = false;
};

// The second network, which loads only when it is asked to.
class QVRMovieRewardADW : public VideoAdapter {
public:
    using VideoAdapter::VideoAdapter;

    void LoadStart() override;
};
