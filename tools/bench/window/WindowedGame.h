#pragma once

#include "../Measuring.h"
#include "Child.h"

#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/MainLoop.h"

namespace Bench {

/// An X server with no screen. This process, and those that it starts, then draw there in software and mix their
/// sound for no speaker.
class VirtualDesktop {
public:
    VirtualDesktop();

private:
    Child m_Server;
};

/// The shipped game on the desktop platform, in a real window of a virtual desktop, and played through a driver.
class WindowedGame {
public:
    WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;
    ~WindowedGame();

    /// Opens a window of that height, and in it the game. A second call restarts the game on the same save.
    Engine::Status Open(int windowHeight);
    Playtest::Driver& Driver() { return m_Driver; }

    /// In real time the game's own loop runs. Otherwise each frame is drawn, shown and timed without a pause, which
    /// takes a round in a minute or so.
    void SetRealTime(bool realTime);
    /// Called with the milliseconds of each frame that is not run in real time.
    std::function<void(double)> onFrame;

private:
    Engine::Status OpenWindow(int height);
    void RunFrame(Engine::Application& game);

    VirtualDesktop m_Desktop;
    std::optional<Engine::Window> m_Window;
    std::optional<Engine::DesktopPlatform> m_Platform;
    Playtest::Driver m_Driver;
    std::optional<Engine::MainLoop> m_Loop;
};

/// Runs a benchmark at the art's own size, and at the least and greatest that a usual desktop gives.
void InUsualWindows(benchmark::internal::Benchmark* benchmark);

} // namespace Bench
