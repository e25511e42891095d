#pragma once

#include <thread>

namespace Engine {

/// The first touch of new memory costs more than decoding a picture into it, and on a virtual machine ten times more.
/// This has the allocator keep what is freed, and has another thread bring in what a game will need before it does.
class WarmHeap {
public:
    WarmHeap();

private:
    std::jthread m_Warmer;
};

} // namespace Engine
