#include "platform/desktop/WarmHeap.h"

#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

namespace Engine {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)

WarmHeap::WarmHeap() {
    // About what the lobby and a story hold, so it adds nothing to the peak.
    constexpr std::size_t kSize = 64 << 20;
    // Small, because the game's own requests for memory wait for each step.
    constexpr std::size_t kStep = 256 << 10;

    if (mallopt(M_MMAP_MAX, 0) == 0 || mallopt(M_TRIM_THRESHOLD, -1) == 0)
        return;
    void* block = std::aligned_alloc(kStep, kSize);
    if (!block)
        return;
    // The pages are only mapped, never written, so the allocator may hand them out meanwhile.
    m_Warmer = std::jthread([start = static_cast<std::byte*>(block)](const std::stop_token& stop) {
        for (std::size_t done = 0; done < kSize && !stop.stop_requested(); done += kStep)
            madvise(start + done, kStep, MADV_POPULATE_WRITE);
    });
    std::free(block);
}

#else

WarmHeap::WarmHeap() = default;

#endif

} // namespace Engine
