#include "platform/desktop/MainLoop.h"

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/WindowRenderer.h"

#include <thread>

namespace Engine {
namespace {

constexpr auto kFrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// Once the picture has stood for so many turns, frames are run several at a time with one look at the scene, which
/// is most of their cost. Any event ends that at once, and so does the first change.
constexpr int kStillTurnsBeforeDozing = 20;
constexpr int kFramesInADoze = 6;
/// After a longer stall the game goes on from where it was, rather than racing to make up the time.
constexpr int kMostFramesToCatchUp = kFramesInADoze + 2;
/// A signal to quit does not always wake the wait for events.
constexpr int kUnfocusedWakeMilliseconds = 250;

} // namespace

void MainLoop::Run() {
    while (m_Application.IsRunning())
        RunOnce();
}

void MainLoop::RunOnce() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Handle(event);
    RunDueFrames();
    if (!m_Application.IsRunning())
        return;
    m_Application.Draw();
    m_StillTurns = m_Renderer.IsStill() ? std::min(m_StillTurns + 1, kStillTurnsBeforeDozing) : 0;
    if (!std::exchange(m_HasDrawn, true)) {
        const PixelRect picture = m_Window.ViewportInPixels().area;
        Log::Info("{}, {} x {}", kFirstFrameNotice, picture.width, picture.height);
    }
    WaitForWork();
}

void MainLoop::WaitForWork() {
    if (!m_Application.HasFocus()) {
        SDL_WaitEventTimeout(nullptr, kUnfocusedWakeMilliseconds);
        m_NextFrame = SteadyClock::now();
    } else if (m_StillTurns < kStillTurnsBeforeDozing) {
        std::this_thread::sleep_until(m_NextFrame);
    } else {
        const auto doze = m_NextFrame + (kFramesInADoze - 1) * kFrameLength - SteadyClock::now();
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(doze).count();
        SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(milliseconds), 0));
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    m_StillTurns = 0;
    switch (event.type) {
    case SDL_QUIT: m_Application.Quit(); return;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); return;
    // Without a window manager nothing else would give the focus back.
    case SDL_MOUSEBUTTONDOWN: m_Application.SetFocus(true); break;
    default: break;
    }
    if (!m_Application.HasFocus())
        return;
    if (std::optional<InputEvent> input = TranslateInput(event, m_Window.ViewportInPoints()))
        m_Application.PushInput(std::move(*input));
}

void MainLoop::HandleWindowEvent(int kind) {
    // Out of focus the game stands still. So it starts in focus whatever the window manager does, and only losing the
    // keyboard or being minimised ends that; the pointer leaving the window does not.
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: m_Application.SetFocus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: m_Application.SetFocus(true); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: m_Renderer.Invalidate(); break;
    default: break;
    }
}

void MainLoop::RunDueFrames() {
    const auto now = SteadyClock::now();
    if (now - m_NextFrame > kMostFramesToCatchUp * kFrameLength)
        m_NextFrame = now;
    for (; m_NextFrame <= now; m_NextFrame += kFrameLength)
        m_Application.RunFrame();
}

} // namespace Engine
