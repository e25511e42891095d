#pragma once

#include <chrono>

union SDL_Event;

namespace Engine {

class Application;
class Window;
class WindowRenderer;

/// Runs an application in a window at 60 frames a second, and sleeps in between.
class MainLoop {
public:
    /// Logged once; `bench` times a launch by it.
    static constexpr const char* kFirstFrameNotice = "The first frame is shown";

    MainLoop(Application& application, const Window& window, WindowRenderer& renderer)
        : m_Application(application), m_Window(window), m_Renderer(renderer) {}

    /// Until the game quits or the window is closed.
    void Run();
    /// One turn of it: takes the events, runs and draws the frames that are due, and sleeps until the next.
    void RunOnce();

private:
    using SteadyClock = std::chrono::steady_clock;

    void WaitForWork();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void RunDueFrames();

    Application& m_Application;
    const Window& m_Window;
    WindowRenderer& m_Renderer;
    SteadyClock::time_point m_NextFrame = SteadyClock::now();
    int m_StillTurns = 0;
    bool m_HasDrawn = false;
};

} // namespace Engine
