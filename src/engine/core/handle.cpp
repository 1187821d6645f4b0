#include "engine/core/handle.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never destroyed, so that objects with static storage may go in any order.
Slots& slots() {
    static auto* const instance = new Slots;
    return *instance;
}

} // namespace

Tracked::Tracked() {
    auto& [generations, free] = slots();
    if (free.empty()) {
        slot_ = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
        free.reserve(generations.capacity());
        generations_ = generations.data();
    } else {
        slot_ = free.back();
        free.pop_back();
    }
}

Tracked::~Tracked() {
    ++slots().generations[slot_];
    slots().free.push_back(slot_);
}

} // namespace engine
