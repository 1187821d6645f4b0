// How much memory the program uses, in bytes. Figures that the system does not give are 0.
#pragma once

#include <cstddef>

namespace engine {

struct MemoryUse {
    std::size_t used = 0;
    std::size_t size = 0;
};

// What is allocated, of what the allocator holds.
MemoryUse heapMemory();
// What is resident, of the address space that is reserved.
MemoryUse processMemory();

// From now on a freed block of megabytes goes back to the system, instead of leaving a hole in the heap.
void returnLargeBlocksWhenFreed();

} // namespace engine
