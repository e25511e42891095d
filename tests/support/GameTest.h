#pragma once

#include "playtest/Driver.h"
#include "support/LogTest.h"
#include "support/TempFolder.h"

namespace Engine {
class KeyValueStore;
class SceneObject;
} // namespace Engine

namespace Testing {

/// A test that runs a game on the headless platform, with the packed content and a data folder of its own.
/// A step that cannot be done ends the test there and then, and says what was on screen.
class GameTest : public LogTest {
protected:
    /// Game time. Waiting costs nothing once the wait is over, so this can be generous.
    static constexpr double kPatienceSeconds = 30;

    /// The default is the bare engine, with an empty scene.
    explicit GameTest(Engine::GameDefinition game = {});

    // Setting up. The platform, with its clock, device and stand-ins, is the same through every start.

    Engine::HeadlessPlatform& Platform() { return m_Driver.GetPlatform(); }
    Engine::GameDefinition& Game() { return m_Driver.Game(); }
    Playtest::Driver& Driver() { return m_Driver; }
    const std::filesystem::path& DataFolder() const { return m_DataFolder.Path(); }
    void UseContent(std::filesystem::path folder) { Platform().SetContentFolder(std::move(folder)); }

    /// Creates the application, unless there is one, but runs no frame: the time to prepare a save.
    void Open(Where where = Where::current());
    /// Opens, and runs the first frame.
    void Start(Where where = Where::current());
    /// As closing the window does.
    void Quit() { m_Driver.Close(); }
    /// Quits, and starts again on the same data.
    void Restart(Where where = Where::current());

    /// These two open the application if need be.
    Engine::KeyValueStore& Store(Where where = Where::current());
    /// Builds a template, given as JSON text, at the top of the scene.
    Engine::SceneObject& Build(std::string templateText, Where where = Where::current());

    // Playing.

    void RunFrames(int count) { m_Driver.RunFrames(count); }
    void Wait(double seconds) { m_Driver.Wait(seconds); }
    /// Runs frames until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, double seconds = kPatienceSeconds,
                   Where where = Where::current());
    /// The same for what takes real time, such as a reply over the network.
    void WaitInRealTime(const std::function<bool()>& condition, Where where = Where::current());
    /// Until the screen, such as "UILobby", is active; or no longer is.
    void WaitFor(std::string_view screen, double seconds = kPatienceSeconds, Where where = Where::current());
    void WaitForClose(std::string_view screen, double seconds = kPatienceSeconds, Where where = Where::current());

    /// Taps the first button with that handler, such as "UIPopup.OnBtnConfirm", as soon as a tap can reach it.
    void Tap(std::string_view handler, Where where = Where::current()) { TapButton({handler}, where); }
    /// Among several: the first whose text contains `text`, or the one at `index` in the order of Look.
    void Tap(std::string_view handler, std::string_view text, Where where = Where::current()) {
        TapButton({handler, text}, where);
    }
    void Tap(std::string_view handler, int index, Where where = Where::current()) {
        TapButton({handler, {}, index}, where);
    }
    /// Pixels from the screen's top left.
    void TapAt(Engine::Vec2 position) { m_Driver.Tap(position); }
    void Drag(Engine::Vec2 from, Engine::Vec2 to) { m_Driver.Drag(from, to); }
    void Press(Engine::Key key) { m_Driver.Press(key); }
    void Back() { Press(Engine::Key::Back); }
    void Type(std::string text, Where where = Where::current());
    void Away(double seconds) { m_Driver.Away(seconds); }

    // Looking. The answers are for EXPECT_TRUE and EXPECT_FALSE, which then print what is on screen.

    Playtest::Sight Look() const { return m_Driver.Look(); }
    /// Some label contains the text.
    testing::AssertionResult Sees(std::string_view text) const;
    testing::AssertionResult IsShown(std::string_view screen) const;
    testing::AssertionResult CanTap(std::string_view handler, std::string_view text = {}) const;
    /// Writes NAME.png into the folder that GLIMMER_SHOTS names, and does nothing without one.
    void Shot(std::string_view name, Where where = Where::current());

    /// Ends the test.
    [[noreturn]] void Abort(std::string_view reason, Where where = Where::current()) const;

private:
    struct WantedButton {
        std::string_view handler;
        std::string_view text;
        int index = 0;
    };

    bool RunUntil(const std::function<bool()>& condition, double seconds);
    std::optional<Engine::Vec2> FindButton(const WantedButton& wanted) const;
    void TapButton(const WantedButton& wanted, Where where);

    TempFolder m_DataFolder;
    Playtest::Driver m_Driver;
    int m_TemplatesBuilt = 0;
};

} // namespace Testing
