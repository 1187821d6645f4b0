// Counts the heap allocations of a benchmark.
#pragma once

#include <cstdint>

// The calls of `operator new` on this thread so far. What a C library such as GL allocates is not seen.
std::int64_t allocationCount();
