// What the game asks of an ad network. The game's own stand-ins are in local/.
// The game calls on the main thread; a network reports from a thread of its own.
#pragma once

#include "engine/core/callback.h"

class VideoNetwork {
public:
    // A play is Started, then Rewarded if it was watched to the end, and Closed; those two in either order.
    enum class Event { LoadFailed, Started, PlayFailed, Rewarded, Closed };

    virtual ~VideoNetwork() = default;

    virtual void load() = 0;
    virtual bool isReady() const = 0;
    // Uses up the video that is ready.
    virtual void play() = 0;

    // Set it before the first load.
    engine::Callback<void(Event)> onEvent;
};

// A strip across the top of the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void load() = 0;
    virtual void setShown(bool shown) = 0;
    virtual float heightInPixels() const = 0;

    // Set it before the load. A load that fails reports nothing.
    engine::Action onLoaded;
};
