// Progress to start from, written through the save interfaces before the title shows.
#pragma once

#include "engine/core/callback.h"

#include <string_view>

namespace drive {

// What writes that preset; the empty name writes nothing. Throws Failure at an unknown name.
engine::Action findPreset(std::string_view name);

} // namespace drive
