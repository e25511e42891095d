#pragma once

#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/widgets/Inspection.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Playtest {

/// All that can be told about the game from outside, at one moment.
struct Sight : Engine::Inspection {
    bool running = false;
    int errors = 0;                   ///< How many have been logged so far.
    std::vector<std::string> screens; ///< The active ones, lowest first.

    /// The screens, labels and buttons, as lines to follow a complaint.
    std::string Describe() const;
};

/// Plays a game on the headless platform as a player would: by pointer and keys. Positions are pixels of the
/// 720 x 1280 screen, from its top left. Once the game has quit, playing only moves the clock.
class Driver {
public:
    Driver(Engine::GameDefinition game, std::filesystem::path dataFolder);

    /// Set it up before Open. It stays the same, clock and all, when the game is closed and opened again.
    Engine::HeadlessPlatform& GetPlatform() { return m_Platform; }
    /// Takes effect at the next Open.
    Engine::GameDefinition& Game() { return m_Game; }

    /// Creates the application, and with it the store. The game itself boots with the first frame.
    Engine::Status Open();
    /// The same on another platform, such as a real window. `runFrame` runs each frame, and may draw or time it.
    Engine::Status OpenOn(Engine::Platform& platform, std::function<void(Engine::Application&)> runFrame);
    /// As closing the window does.
    void Close();
    bool IsOpen() const { return m_Application != nullptr; }

    /// Frames are run but not drawn.
    void RunFrames(std::int64_t count);
    void Wait(double seconds);
    /// A press, a frame, the release, a frame.
    void Tap(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    /// Positive notches turn the wheel away from the player.
    void TurnWheel(Engine::Vec2 position, float notches);
    void Press(Engine::Key key);
    /// Fails when no input field has the keyboard.
    Engine::Status Type(std::string text);
    /// Loses focus, lets the time pass and regains focus.
    void Away(double seconds);

    Sight Look() const;
    std::vector<std::string> Screens() const;
    /// Whether that screen, such as "UILobby", is active.
    bool Shows(std::string_view screen) const;
    /// Why a step cannot be done, followed by what is on screen.
    Engine::Failure Failed(std::string_view reason) const;
    /// Draws the frame with the game's own renderer.
    Engine::Image Capture();
    Engine::Status Shot(const std::filesystem::path& pngFile);

private:
    Engine::Application& OpenGame() const;
    /// Hands the game one event, and a frame to take it in.
    void Send(Engine::InputEvent event);

    Engine::GameDefinition m_Game;
    Engine::HeadlessPlatform m_Platform;
    std::function<void(Engine::Application&)> m_RunFrame;
    int m_Errors = 0;
    Engine::Subscription m_ErrorCounter;
    bool m_HasBooted = false;
    std::unique_ptr<Engine::Application> m_Application;
};

} // namespace Playtest
