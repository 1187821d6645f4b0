#include "engine/device/memory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {

MemoryUse heapMemory() {
    const auto heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd};
}

MemoryUse processMemory() {
    std::size_t reservedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return {residentPages * page, reservedPages * page};
}

void returnLargeBlocksWhenFreed() {
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Setting the one stops the other from adapting, and its default would shrink the heap every frame.
    mallopt(M_TRIM_THRESHOLD, 8 * kLargeBlock);
}

} // namespace engine
