#include "WindowedGame.h"

#include "app/Game.h"
#include "platform/desktop/Desktop.h"

namespace Bench {

using namespace Engine;

VirtualDesktop::VirtualDesktop() : m_Server("Xvfb -displayfd 1 -screen 0 2560x1440x24 -nolisten tcp -noreset") {
    // The server picks a free number, and prints it once it is ready. Without one no window opens, and SDL says so.
    setenv("DISPLAY", (":" + m_Server.ReadLine().value_or("none")).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

WindowedGame::WindowedGame() : m_Driver(DescribeGame(), FreshDataFolder()) {}

WindowedGame::~WindowedGame() {
    m_Driver.Close();
    m_Platform.reset();
    m_Window.reset();
    SDL_Quit();
}

Status WindowedGame::Open(int windowHeight) {
    m_Loop.reset();
    if (Status opened = m_Window ? Status{} : OpenWindow(windowHeight); !opened)
        return opened;
    return m_Driver.OpenOn(*m_Platform, [this](Application& game) { RunFrame(game); });
}

Status WindowedGame::OpenWindow(int height) {
    if (Status started = StartSdl("bench"); !started)
        return started;
    Result<Window> window = Window::Open("bench");
    if (!window)
        return Failure{window.Error()};
    m_Window = std::move(*window);
    SDL_SetWindowSize(m_Window->Get(), (height * 9 + 15) / 16, height);
    m_Platform.emplace(*m_Window, m_Driver.GetPlatform().DataFolder());
    m_Window->Show();
    return {};
}

void WindowedGame::SetRealTime(bool realTime) {
    m_Loop.reset();
    if (realTime)
        m_Loop.emplace(App(), *m_Window, m_Platform->GetRenderer());
}

void WindowedGame::RunFrame(Application& game) {
    if (m_Loop) {
        m_Loop->RunOnce();
        return;
    }
    const Stopwatch watch;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    }
    game.RunFrame();
    game.Draw();
    Invoke(onFrame, watch.Milliseconds());
}

void InUsualWindows(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("height")->Arg(960)->Arg(1280)->Arg(1350);
}

} // namespace Bench
