#include "platform/desktop/WarmHeap.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Engine {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

WarmHeap::WarmHeap() {
    // About what the lobby and a story hold, so it adds nothing to the peak.
    constexpr std::size_t kSize = 64 << 20;
    // Small, because the game's own requests for memory wait for each step.
    constexpr std::size_t kStep = 256 << 10;

    // One heap for all threads, so that pictures decoded on others land in what is warm, and their memory is reused.
    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, -1) == 0 || mallopt(M_ARENA_MAX, 1) == 0)
        return;
    // Taken in steps, so that the allocator fills the gaps left by what was freed before, as it will for the game,
    // rather than warming new memory beside cold gaps that the game would then be given first.
    std::vector<void*> steps;
    for (std::size_t taken = 0; taken < kSize; taken += kStep) {
        if (void* step = std::malloc(kStep))
            steps.push_back(step);
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<std::pair<std::uintptr_t, std::size_t>> ranges;
    for (void* step : steps) {
        const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(step) + page - 1) & ~(page - 1);
        ranges.emplace_back(start, (kStep - (start - reinterpret_cast<std::uintptr_t>(step))) & ~(page - 1));
        std::free(step);
    }
    // The pages are only mapped, never written, so the allocator may hand them out meanwhile.
    m_Warmer = std::jthread([ranges = std::move(ranges)](const std::stop_token& stop) {
        for (const auto& [start, size] : ranges) {
            if (stop.stop_requested())
                return;
            madvise(reinterpret_cast<void*>(start), size, MADV_POPULATE_WRITE);
        }
    });
}

#else

WarmHeap::WarmHeap() = default;

#endif

} // namespace Engine
