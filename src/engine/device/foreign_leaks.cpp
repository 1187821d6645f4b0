#include "engine/device/foreign_leaks.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the leak checker's own names
extern "C" {

[[gnu::weak]] void __lsan_disable();
[[gnu::weak]] void __lsan_enable();

// fontconfig loses a little while it parses its configuration.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace engine {

ForeignLeaks::ForeignLeaks() {
    if (__lsan_disable) __lsan_disable();
}

ForeignLeaks::~ForeignLeaks() {
    if (__lsan_enable) __lsan_enable();
}

} // namespace engine
