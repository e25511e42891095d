/*
 * Runs a game frame by frame and feeds it input, so that code can play it and look at it. Most of
 * the input goes through Send, which pushes one event and runs one frame, and every frame goes
 * through the function given to OpenOn. The one that Open supplies also moves the headless clock
 * on by a frame. Opening must come before playing, as OpenGame treats a missing application as
 * fatal. The platform, the game's definition and the error count outlast Close.
 */
#include "playtest/Driver.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "engine/widgets/PointerRouter.h"

#include <fmt/ranges.h>

namespace Playtest {

using namespace Engine;
using EventType = InputEvent::Type;

std::string Sight::Describe() const {
    if (!running)
        return "\n  the game is not running";
    std::string text = fmt::format("\n  screens: {}\n  labels: \"{}\"\n  buttons:", fmt::join(screens, ", "),
                                   fmt::join(labels, "\", \""));
    for (const Inspection::Control& button : buttons)
        text += fmt::format("\n    {} \"{}\"", button.handler, button.text);
    return text;
}

// The callback holds this driver's address, so the driver must stay where it is while subscribed.
// The count runs on from one opening to the next.
Driver::Driver(GameDefinition game, std::filesystem::path dataFolder)
    : m_Game(std::move(game)), m_Platform(std::move(dataFolder)),
      m_ErrorCounter(Log::OnLine().Subscribe(
          [this](Log::Level level, std::string_view /*line*/) { m_Errors += level == Log::Level::Error ? 1 : 0; })) {}

Status Driver::Open() {
    return OpenOn(m_Platform, [this](Application& game) {
        game.RunFrame();
        m_Platform.GetClock().Advance(Time::kFrameSeconds);
    });
}

Status Driver::OpenOn(Platform& platform, std::function<void(Application&)> runFrame) {
    // The old application is gone before the next is created. If creation fails, the driver stays
    // closed.
    Close();
    m_RunFrame = std::move(runFrame);
    auto application = Application::Create(platform, m_Game);
    if (!application)
        return Failure{application.Error()};
    m_Application = std::move(*application);
    return {};
}

void Driver::Close() {
    m_Application.reset();
    m_HasBooted = false;
}

void Driver::RunFrames(std::int64_t count) {
    for (std::int64_t frame = 0; frame < count; ++frame) {
        // Set before the frame runs, because Screens does not ask the game for anything until
        // then. A count of zero leaves it as it was.
        m_HasBooted = true;
        m_RunFrame(OpenGame());
    }
}

void Driver::Wait(double seconds) {
    // Rounded to the nearest frame, so a wait of less than half a frame runs none.
    RunFrames(std::llround(seconds * Time::kFramesPerSecond));
}

void Driver::Tap(Vec2 position) {
    Send({.type = EventType::PointerDown, .position = position});
    Send({.type = EventType::PointerUp, .position = position});
}

void Driver::Drag(Vec2 from, Vec2 to) {
    // Each move has a frame of its own, which with the press and the release makes 14 frames for a
    // drag.
    constexpr int kSteps = 12;
    Send({.type = EventType::PointerDown, .position = from});
    for (int step = 1; step <= kSteps; ++step)
        Send({.type = EventType::PointerMove, .position = Lerp(from, to, Fraction(step, kSteps))});
    Send({.type = EventType::PointerUp, .position = to});
}

void Driver::TurnWheel(Vec2 position, float notches) {
    // Pushed without a frame, so the move and the wheel are taken in together. The wheel event
    // carries no position, which is why the move must come first.
    OpenGame().PushInput({.type = EventType::PointerMove, .position = position});
    Send({.type = EventType::Wheel, .wheel = notches});
}

void Driver::Press(Key key) {
    Send({.type = EventType::Key, .key = key});
}

Status Driver::Type(std::string text) {
    // Without a focused input nothing is pushed and no frame runs.
    if (!OpenGame().Pointer().Focused())
        return Failure{"no input has the focus"};
    Send({.type = EventType::Text, .text = std::move(text)});
    return {};
}

void Driver::Away(double seconds) {
    // The clock leaps once and no frames run in between, unlike in Wait.
    OpenGame().SetFocus(false);
    m_Platform.GetClock().Advance(seconds);
    OpenGame().SetFocus(true);
}

Sight Driver::Look() const {
    // IsOpen is asked first because OpenGame is fatal on a closed driver. Errors are reported even
    // when the game is not running.
    const bool running = IsOpen() && OpenGame().IsRunning();
    return {running ? Inspect() : Inspection{}, running, m_Errors, Screens()};
}

std::vector<std::string> Driver::Screens() const {
    // The order matters: the flag is false after Close too, which keeps OpenGame from being
    // reached without an application.
    if (!m_HasBooted || !OpenGame().IsRunning() || !OpenGame().Game().activeScreens)
        return {};
    return OpenGame().Game().activeScreens();
}

bool Driver::Shows(std::string_view screen) const {
    return std::ranges::count(Screens(), screen) > 0;
}

Failure Driver::Failed(std::string_view reason) const {
    return {std::string(reason) + Look().Describe()};
}

Image Driver::Capture() {
    // RunFrames may not have drawn anything, so the picture is drawn before it is captured.
    OpenGame().Draw();
    return OpenGame().GetPlatform().GetRenderer().Capture();
}

Status Driver::Shot(const std::filesystem::path& pngFile) {
    return WriteFile(pngFile, EncodePng(Capture()), Durability::Cached);
}

Application& Driver::OpenGame() const {
    if (!m_Application)
        Log::Fatal("The game must be opened before it is played");
    return *m_Application;
}

void Driver::Send(InputEvent event) {
    OpenGame().PushInput(std::move(event));
    RunFrames(1);
}

} // namespace Playtest
