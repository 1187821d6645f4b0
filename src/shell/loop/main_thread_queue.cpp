#include "shell/loop/main_thread_queue.h"

#include "engine/core/log.h"

#include <algorithm>

QVRUpdate& QVRUpdate::inst() {
    static QVRUpdate queue;
    return queue;
}

void QVRUpdate::Init() {
    GeneralUPDMana::AddUPD(inst());
}

void QVRUpdate::AddMainThreadRunFunction(engine::Action func, const void* identity) {
    QVRUpdate& queue = inst();
    const std::scoped_lock lock(queue.mutex_);
    if (identity && std::ranges::count(queue.waiting_, identity, &Post::identity) > 0) return;
    queue.waiting_.push_back({func, identity});
    // Copies of a large callback share their captures, so ours must be gone before the lock is.
    func = nullptr;
}

void QVRUpdate::UPD(float) {
    {
        const std::scoped_lock lock(mutex_);
        batch_.swap(waiting_);
    }
    for (const Post& post : batch_)
        engine::log::guarded(post.func);
    batch_.clear();
}
