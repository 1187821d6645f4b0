// A stored callable, made for callbacks:
// - a call runs a copy, so the callback may replace or clear itself, or destroy its holder;
// - calling an unset one does nothing and gives a default result (one that returns a reference must be set);
// - captures of up to 56 bytes are kept in place, with no allocation.
// Since a copy is called, a callable cannot keep state in itself: `mutable` lambdas are refused.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Callback;

template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<Result, const F&, Args...>)
        Callback(F callable) {
        if constexpr (sizeof(F) <= kCapacity && alignof(void*) % alignof(F) == 0) {
            store(std::move(callable));
        } else {
            store(Shared<F>(std::move(callable)));
        }
    }

    Callback(const Callback& other) { copyFrom(other); }
    Callback& operator=(const Callback& other) {
        if (this == &other) return *this;
        // `other` may live inside our own captures, so it is copied before they are released.
        const Callback kept(other); // NOLINT(performance-unnecessary-copy-initialization)
        reset();
        copyFrom(kept);
        return *this;
    }
    ~Callback() { reset(); }

    explicit operator bool() const { return operations_ != nullptr; }

    Result operator()(Args... args) const {
        if constexpr (!std::is_reference_v<Result>) {
            if (!operations_) return Result();
        }
        const Callback copy(*this);
        return copy.operations_->call(copy.storage_, std::forward<Args>(args)...);
    }

private:
    static constexpr std::size_t kCapacity = 56;

    struct Operations {
        Result (*call)(const void*, Args&&...);
        void (*copy)(const void* from, void* to);
        void (*destroy)(void*);
    };

    // A callable too large to keep in place; copies share it. Not for use from two threads at once.
    template <class F>
    class Shared {
    public:
        explicit Shared(F callable) : block_(new Block{std::move(callable), 1}) {}
        Shared(const Shared& other) : block_(other.block_) { ++block_->users; }
        Shared(Shared&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
        Shared& operator=(const Shared&) = delete;
        ~Shared() {
            if (block_ && --block_->users == 0) delete block_;
        }
        Result operator()(Args... args) const {
            return static_cast<Result>(block_->callable(std::forward<Args>(args)...));
        }

    private:
        struct Block {
            const F callable;
            int users;
        };
        Block* block_;
    };

    template <class F>
    void store(F callable) {
        static constexpr Operations kOperations{
            [](const void* self, Args&&... args) -> Result {
                return static_cast<Result>((*static_cast<const F*>(self))(std::forward<Args>(args)...));
            },
            [](const void* from, void* to) { new (to) F(*static_cast<const F*>(from)); },
            [](void* self) { static_cast<F*>(self)->~F(); },
        };
        new (storage_) F(std::move(callable));
        operations_ = &kOperations;
    }

    void copyFrom(const Callback& other) {
        if (other.operations_) other.operations_->copy(other.storage_, storage_);
        operations_ = other.operations_;
    }

    void reset() {
        if (const auto* operations = std::exchange(operations_, nullptr)) operations->destroy(storage_);
    }

    const Operations* operations_ = nullptr;
    alignas(void*) std::byte storage_[kCapacity]{};
};

using Action = Callback<void()>;

} // namespace engine
