// The heap of beaten slimes in the arena's result. It grows from its node's origin, in rows that narrow.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

#include <vector>

class SlimeHeap : public engine::Component {
public:
    static constexpr int kCapacity = 133;

    int size() const { return static_cast<int>(slimes_.size()); }
    // Lets one more fall behind the others, in one of these colour types or in the commonest.
    void drop(const engine::OrderedSet<int>& colorTypes);
    void clear();

private:
    std::vector<engine::Node*> slimes_;
    std::size_t row_ = 0;
    int placedInRow_ = 0;
};
