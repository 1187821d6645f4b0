#include "drive/presets.h"

#include "drive/session.h"

namespace drive {

engine::Action findPreset(std::string_view name) {
    if (name.empty()) return nullptr;
    throw Failure("there is no preset called " + std::string(name));
}

} // namespace drive
