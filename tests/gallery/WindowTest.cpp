/*
 * Starts the built programs on a private X server and checks them from outside, by their logs,
 * exit codes and window pixels. A test launches a program, waits for its log line or window, and
 * then sends clicks, keys, a new size or a request to close. Since the programs run on their own
 * time, results are waited for rather than read at once. Click positions follow from the gallery's
 * template, scaled to the size of the window.
 */
#include "VirtualDisplay.h"

#include "engine/base/Files.h"
#include "platform/System.h"

#include <gmock/gmock.h>

#include <thread>

namespace Testing {
namespace {

using testing::HasSubstr;

// The colours of the gallery's full background and of the panel behind its list, as PixelOf gives
// them.
constexpr std::uint32_t kGalleryBackground = 0x13213B;
constexpr std::uint32_t kListBackground = 0x0B1426;

/// Drives real programs in real windows, with the real mouse and keyboard events.
class WindowTest : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running without a display.
    void SetUp() override { ASSERT_NE(display.Name(), "") << "Xvfb did not start"; }

    // The renderer given here takes the place of the usual one in LaunchFrom.
    Process Launch(const std::string& program, const std::string& renderer = "software") const {
        return LaunchFrom(Engine::System::ProgramFolder() / program, {{"SDL_RENDER_DRIVER", renderer}});
    }
    /// The given variables come before the usual ones.
    Process LaunchFrom(const std::filesystem::path& program, Process::Environment variables) const {
        // Inserting leaves keys that are already there as they are, so "opengl" from Launch is not
        // replaced by "software". The data folder is a temporary one, which keeps the user's own
        // saves out of the tests and is shared by programs launched in the same test. Turning the
        // input method off lets typed keys go straight to the program.
        variables.insert({{"DISPLAY", display.Name()},
                          {"XDG_DATA_HOME", home.Path()},
                          {"LC_ALL", "C.UTF-8"},
                          {"XMODIFIERS", "@im=none"},
                          {"SDL_VIDEODRIVER", "x11"},
                          {"SDL_AUDIODRIVER", "dummy"},
                          {"SDL_RENDER_DRIVER", "software"},
                          // The system's libraries keep some memory to the end.
                          {"LSAN_OPTIONS", "detect_leaks=0"}});
        return Process({program}, variables);
    }

    // The position counts from the window's top left corner, wherever the window stands on the
    // screen.
    void Click(const std::string& window, int x, int y) const {
        display.Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
    }

    // Looks up to 1000 times with 20 ms between, so it gives up after 20 seconds or a little more.
    bool ComesToShow(const std::string& window, int x, int y, std::uint32_t color) const {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (display.PixelOf(window, x, y) == color)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Both belong to the fixture, so each test has a new folder and a new server, and both outlive
    // the programs that a test body holds.
    TempFolder home;
    VirtualDisplay display;
};

TEST_F(WindowTest, TakesClicksAndTypedChineseAndCloses) {
    Process gallery = Launch("gallery");
    ASSERT_TRUE(gallery.WaitForLog("Gallery: shown.")) << gallery.Log();
    const std::string window = display.FindWindow("Gallery");
    // There is no window manager to give the window the keyboard, so the test does it.
    display.Xdotool({"windowfocus", "--sync", window});

    Click(window, 160, 470);
    EXPECT_TRUE(gallery.WaitForLog("Gallery: button.")) << gallery.Log();

    // The middle of the text input, which must be clicked before it takes keys: 360 + 0 and 640 -
    // 60.
    Click(window, 360, 580);
    // xdotool maps a spare key to each character for as long as the delay lasts; the game must read it in that time.
    display.Xdotool({"type", "--delay", "600", "a灯塔"});
    // BackSpace takes the x away again, so Return submits just the three characters typed before.
    display.Xdotool({"key", "x", "BackSpace", "Return"});
    EXPECT_TRUE(gallery.WaitForLog("Gallery: a灯塔.")) << gallery.Log();

    display.AskToClose(window);
    EXPECT_EQ(gallery.WaitForExit(), 0);
    EXPECT_THAT(gallery.Log(), HasSubstr("Gallery: closed."));
}

TEST_F(WindowTest, KeepsThePictureWholeInAWideWindowWithEitherRenderer) {
    for (const char* renderer : {"software", "opengl"}) {
        SCOPED_TRACE(renderer);
        Process gallery = Launch("gallery", renderer);
        ASSERT_TRUE(gallery.WaitForLog("Gallery: shown.")) << gallery.Log();
        const std::string window = display.FindWindow("Gallery");

        display.Xdotool({"windowsize", "--sync", window, "1000", "640"});
        // At a height of 640 the picture is halved to 360 wide, which leaves (1000 - 360) / 2 =
        // 320 on either side. It covers x = 320 to 679, and 319 is black.
        EXPECT_TRUE(ComesToShow(window, 679, 639, kGalleryBackground));
        EXPECT_TRUE(ComesToShow(window, 320, 0, kGalleryBackground));
        EXPECT_TRUE(ComesToShow(window, 319, 0, 0));
        // The toggle's middle is at 410, 470 in the full picture, so at half size it is 205, 235
        // from the picture's left edge.
        Click(window, 320 + 205, 235);
        EXPECT_TRUE(gallery.WaitForLog("Gallery: toggle.")) << gallery.Log();
        // The log must not show that the renderer asked for was given up, or the opengl round
        // would prove nothing.
        EXPECT_THAT(gallery.Log(), testing::Not(HasSubstr("The GPU cannot be used")));
    }
}

TEST_F(WindowTest, StillRepaintsOutOfFocus) {
    Process gallery = Launch("gallery");
    const std::string window = display.FindWindow("Gallery");
    display.Xdotool({"windowfocus", "--sync", window});
    Click(window, 160, 470);
    ASSERT_TRUE(gallery.WaitForLog("Gallery: button.")) << gallery.Log();

    // A search of depth 0 finds the root window, which can take the focus away from the gallery.
    const std::string desktop = display.Xdotool({"search", "--maxdepth", "0", "--name", ""});
    display.Xdotool({"mousemove", "0", "0", "windowfocus", desktop});
    ASSERT_TRUE(gallery.WaitForLog("Gallery: focus lost.")) << gallery.Log();
    display.Xdotool({"windowsize", "--sync", window, "360", "640"});
    // At half size this is about 14, 880 of the full picture, in the narrow strip between the
    // list's left edge at 13 and its rows at 23. Before the new size, the same pixel shows the
    // gallery's background, so the colour proves a repaint.
    EXPECT_TRUE(ComesToShow(window, 7, 440, kListBackground));

    display.Xdotool({"windowfocus", window});
    EXPECT_TRUE(gallery.WaitForLog("Gallery: focus gained.")) << gallery.Log();
}

TEST_F(WindowTest, TheGameOpensOnceForADataFolderAndEndsCleanly) {
    Process game = Launch("glimmervault");
    const std::string window = display.FindWindow("Glimmer Vault");
    ASSERT_NE(window, "") << game.Log();

    // The second start uses the same data folder while the first still holds it, so it must stop
    // with 1.
    Process second = Launch("glimmervault");
    EXPECT_EQ(second.WaitForExit(), 1);
    EXPECT_THAT(second.Log(), HasSubstr("Glimmer Vault cannot start."));

    display.AskToClose(window);
    EXPECT_EQ(game.WaitForExit(), 0) << game.Log();
}

TEST_F(WindowTest, WithoutItsContentOrAWritableDataFolderTheGameSaysWhyAndStops) {
    // The content lies beside the program, so a copy of the program on its own has none.
    const TempFolder bare;
    std::filesystem::copy_file(Engine::System::ProgramFolder() / "glimmervault", bare / "glimmervault");
    Process withoutContent = LaunchFrom(bare / "glimmervault", {});
    EXPECT_EQ(withoutContent.WaitForExit(), 1);
    EXPECT_THAT(withoutContent.Log(), HasSubstr("Glimmer Vault cannot start. The game's content is missing"));

    // A file where the data folder should be cannot be written to, not even by root.
    const TempFolder blocked;
    ASSERT_TRUE(Engine::WriteFile(blocked / "file", "not a folder"));
    // The path given for the data folder is a file, so no folder can be made inside it.
    Process withoutData =
        LaunchFrom(Engine::System::ProgramFolder() / "glimmervault", {{"XDG_DATA_HOME", (blocked / "file").string()}});
    EXPECT_EQ(withoutData.WaitForExit(), 1);
    EXPECT_THAT(withoutData.Log(), HasSubstr("Glimmer Vault cannot start. The data folder cannot be made"));
    // The whole log is one line, so nothing else is reported before or after the reason.
    for (const Process* game : {&withoutContent, &withoutData})
        EXPECT_EQ(std::ranges::count(game->Log(), '\n'), 1) << game->Log();
}

} // namespace
} // namespace Testing
