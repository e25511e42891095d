/*
 * Runs a game through the playtest driver for a test, and turns a step that cannot be done into a
 * failure at the test's own line, which `where` carries down from the call. Store and Build open
 * the application first if there is none. The waits for game time and TapButton share RunUntil,
 * which runs frames until a condition holds; when it gives up, they call Abort, which reports what
 * is on screen and throws. Sees, IsShown and CanTap return an assertion result instead, so the
 * test itself decides what a "no" means.
 */
#include "support/GameTest.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace Testing {
namespace {

using namespace Engine;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The description is attached whether or not the check holds, because EXPECT_FALSE prints it when
// it does hold.
testing::AssertionResult Verdict(bool holds, const Playtest::Sight& sight) {
    return testing::AssertionResult(holds) << sight.Describe();
}

} // namespace

// The folder is declared before the driver, so its path exists when the driver is built, and it
// outlives the driver at the end.
GameTest::GameTest(GameDefinition game) : m_Driver(std::move(game), m_DataFolder.Path()) {}

void GameTest::Open(Where where) {
    if (m_Driver.IsOpen())
        return;
    if (const Status opened = m_Driver.Open(); !opened)
        Abort(opened.Error(), where);
}

void GameTest::Start(Where where) {
    Open(where);
    RunFrames(1);
}

void GameTest::Restart(Where where) {
    Quit();
    Start(where);
}

KeyValueStore& GameTest::Store(Where where) {
    Open(where);
    return App().Store();
}

SceneObject& GameTest::Build(std::string templateText, Where where) {
    Open(where);
    // Each template gets a path of its own, Test/Template1, then Test/Template2, so a second Build
    // does not redefine the first.
    const std::string path = fmt::format("Test/Template{}", ++m_TemplatesBuilt);
    App().Templates().Define(path, std::move(templateText));
    SceneObject* object = App().Templates().Instantiate(path, App().GetScene().Root());
    if (!object)
        Abort("The template could not be built", where);
    return *object;
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds, Where where) {
    if (!RunUntil(condition, seconds))
        Abort(fmt::format("The condition did not come true in {} s", seconds), where);
}

void GameTest::WaitInRealTime(const std::function<bool()>& condition, Where where) {
    using namespace std::chrono_literals;
    // The steady clock does not jump when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            Abort("The condition did not come true in real time", where);
        RunFrames(1);
        // Never ahead of real time, or the game's own time-outs would run down on a busy machine.
        std::this_thread::sleep_for(std::chrono::duration<double>(Time::kFrameSeconds));
    }
}

void GameTest::WaitFor(std::string_view screen, double seconds, Where where) {
    if (!RunUntil([&] { return m_Driver.Shows(screen); }, seconds))
        Abort(fmt::format("{} did not open in {} s", screen, seconds), where);
}

void GameTest::WaitForClose(std::string_view screen, double seconds, Where where) {
    // A screen that was never open counts as closed, so the wait then ends without running a
    // frame.
    if (!RunUntil([&] { return !m_Driver.Shows(screen); }, seconds))
        Abort(fmt::format("{} did not close in {} s", screen, seconds), where);
}

void GameTest::Type(std::string text, Where where) {
    if (const Status typed = m_Driver.Type(std::move(text)); !typed)
        Abort(typed.Error(), where);
}

testing::AssertionResult GameTest::Sees(std::string_view text) const {
    const Playtest::Sight sight = Look();
    // The text must lie within one label; words spread over two labels are not found.
    return Verdict(std::ranges::any_of(sight.labels, [&](const std::string& label) { return Contains(label, text); }),
                   sight);
}

testing::AssertionResult GameTest::IsShown(std::string_view screen) const {
    return Verdict(m_Driver.Shows(screen), Look());
}

testing::AssertionResult GameTest::CanTap(std::string_view handler, std::string_view text) const {
    // An empty text is found in every string, so without one the handler alone decides.
    return Verdict(FindButton({handler, text}).has_value(), Look());
}

void GameTest::Shot(std::string_view name, Where where) {
    const char* folder = std::getenv("GLIMMER_SHOTS");
    // A variable that is set but empty counts as not set.
    if (!folder || *folder == '\0')
        return;
    if (const Status written = m_Driver.Shot(std::filesystem::path(folder) / fmt::format("{}.png", name)); !written)
        Abort(written.Error(), where);
}

void GameTest::Abort(std::string_view reason, Where where) const {
    const std::string message = std::string(reason) + Look().Describe();
    const int line = static_cast<int>(where.line());
    // This records the failure; the exception below only unwinds the test.
    ADD_FAILURE_AT(where.file_name(), line) << message;
    // GoogleTest catches this one as "already reported", and goes on to the next test.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, where.file_name(), line, message.c_str()});
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and after each one. A budget of 2 frames
    // gives three checks, and one of 0 gives a single check with no frame run.
    for (auto frames = std::llround(seconds * Time::kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrames(1);
    }
    return true;
}

std::optional<Vec2> GameTest::FindButton(const WantedButton& wanted) const {
    int index = 0;
    for (const Inspection::Control& button : Look().buttons) {
        // The index is compared and raised only when handler and text both match, so it counts
        // matches, not buttons. For index 1, the first match compares 0 and is passed over, and
        // the second compares 1 and is taken.
        if (button.handler == wanted.handler && Contains(button.text, wanted.text) && index++ == wanted.index)
            return button.position;
    }
    return std::nullopt;
}

void GameTest::TapButton(const WantedButton& wanted, Where where) {
    constexpr double kSecondsToAppear = 10;
    std::optional<Vec2> position;
    // The condition keeps the position it finds, and RunUntil returns without another frame, so
    // the tap goes to where the button is now.
    if (!RunUntil([&] { return (position = FindButton(wanted)).has_value(); }, kSecondsToAppear))
        Abort(fmt::format("No tap reaches {} (text \"{}\", index {})", wanted.handler, wanted.text, wanted.index),
              where);
    TapAt(*position);
}

} // namespace Testing
