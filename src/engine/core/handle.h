// References to things that may be destroyed before their holder. A handle reads as null from then on.
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

// The base of whatever a Handle can refer to, and of whatever can own a task or be a tween's target.
class Tracked {
public:
    Tracked();
    // A copy is a new object: handles stay with the original.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

protected:
    ~Tracked();

private:
    template <class>
    friend class Handle;

    static inline const std::uint32_t* generations_ = nullptr; // by slot
    std::uint32_t slot_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}
    Handle(T* object) : object_(object) {
        if (!object) return;
        slot_ = static_cast<const Tracked*>(object)->slot_;
        generation_ = Tracked::generations_[slot_];
    }

    T* get() const { return object_ && Tracked::generations_[slot_] == generation_ ? object_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* object_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
