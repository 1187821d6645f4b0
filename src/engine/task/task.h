// Timed behaviour that reads top to bottom: coroutines on the loop.
//
//     Task<> Door::open() { co_await wait::seconds(0.3f); …; co_await swing(); }
//     spawn(*this, open());
//
// A task does nothing until it is spawned or awaited, and then runs at once up to its first wait. It dies
// silently with its owner. An exception goes to whoever awaits the task; from a spawned one it is logged.
//
// Write tasks as functions, never as capturing lambdas, and take by value what the caller may not keep.
// GCC 12 destroys a lambda written inside a co_await expression twice: let it capture only pointers,
// references and numbers, or name it first.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/handle.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {
namespace detail {

struct PromiseBase {
    struct ResumeAwaiting : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) noexcept {
            return ended.promise().awaiting;
        }
    };

    // Frames are pooled, so that a task costs no allocation once warm.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeAwaiting final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> awaiting = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

} // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return frame_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) {
        frame_.promise().awaiting = awaiting;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
        if constexpr (!std::is_void_v<T>) return std::move(*frame_.promise().result);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

// Starts a task that nobody awaits. sceneRoot() is the owner for what should last as long as the game.
void spawn(const Tracked& owner, Task<> task);
// Ends the owner's tasks where they wait. A task that stops itself runs on to its next wait.
void stopTasks(const Tracked& owner);

// What a task can co_await.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, Seconds, RealSeconds, Condition, FixedStep, EndOfFrame };

    explicit Wait(Kind kind, float amount = 0, const Callback<bool()>& condition = {})
        : kind(kind), amount(amount), condition(condition) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

    Kind kind;
    float amount;
    Callback<bool()> condition;
};

namespace wait {

// These four resume after the frame callbacks, and never in the frame in which the wait began.
Wait frames(int count);
Wait seconds(float seconds);
// Real time, which a slow frame does not cap.
Wait realSeconds(float seconds);
// Does not wait at all when the condition already holds.
Wait until(const Callback<bool()>& condition);

Wait fixedStep();
// After the frame has been drawn.
Wait endOfFrame();

// Runs a short `job` on the worker thread while the rest of this frame goes on, and resumes in the next
// frame. The job is always over before the frame's destructions, so thread timing never shows.
Wait worker(const Action& job);

} // namespace wait
} // namespace engine
