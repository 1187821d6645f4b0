// How a node's icon looks.
#pragma once

namespace TENum {

enum class ChangeColorType {
    Default,         // no change is waiting to be drawn
    ClearNotNext,    // cleared, and none of its successors is
    NotClearNotNext, // playable
    NoPlayNotNext,   // out of reach, under the fog
    ClearNextC,      // cleared, and so is a successor
};

constexpr bool isCleared(ChangeColorType state) {
    return state == ChangeColorType::ClearNotNext || state == ChangeColorType::ClearNextC;
}

} // namespace TENum
