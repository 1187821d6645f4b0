// Hands work from other threads to the main thread, which runs it in its next frame.
#pragma once

#include "engine/core/callback.h"
#include "shell/loop/update_loop.h"

#include <mutex>
#include <vector>

class QVRUpdate : public GeneralUPDOne {
public:
    // Makes the queue. Call it on the main thread before any other thread can post.
    static void Init();

    // Posts `func`, from any thread. With an `identity`, such as the address of the handler's own state, a
    // post is dropped while an earlier one of that identity still waits.
    static void AddMainThreadRunFunction(engine::Action func, const void* identity = nullptr);

    void UPD(float dt) override;

private:
    struct Post {
        engine::Action func;
        const void* identity;
    };

    static QVRUpdate& inst();

    std::mutex mutex_;
    std::vector<Post> waiting_;
    std::vector<Post> batch_;
};
