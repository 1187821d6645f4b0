// Scratch values that the whole game shares so that hot paths need not allocate. A buffer belongs to
// whoever used it last: finish with it before calling anything that may take it too. Main thread only.
#pragma once

#include "engine/core/math.h"
#include "shell/util/rope_text.h"

#include <cstddef>
#include <span>

namespace QVRTemp {

inline const engine::Vec2 v2_00{0, 0};
inline const engine::Vec2 v2_0505{0.5f, 0.5f};
inline const engine::Vec2 v2_11{1, 1};
// The plain scale and the mirrored one.
inline const engine::Vec2 v3_111{1, 1};
inline const engine::Vec2 v3_m111{-1, 1};

// Named for the capacity that they start with.
inline RopeText ropeText50{50};
inline RopeText ropeText100{100};
inline RopeText ropeText300{300};
inline RopeText ropeText500{500};
inline RopeText ropeText1000{1000};

// The one shared array of that length, zeroed.
std::span<float> GetFloatA(std::size_t length);

} // namespace QVRTemp
