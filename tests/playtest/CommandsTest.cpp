/*
 * Drives a running game through RunCommand with one text line per command and checks the JSON
 * reply, the time that passes and the effects on screen, store and files. Send opens the game and
 * runs the command in this process, while one test starts the real playtest program to show that
 * its store outlives it. The last tests parse the program's options without a game.
 */
#include "playtest/Commands.h"

#include "engine/assets/Image.h"
#include "engine/base/Files.h"
#include "engine/runtime/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/ComponentRegistry.h"
#include "playtest/Options.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kOk = R"({"ok":true})";

class Bell : public Component {
public:
    void Ring() { ++rings; }

    int rings = 0;

    // Ring is listed here so that the OnClick text "Bell.Ring" in a template can find it.
    DESCRIBE_COMPONENT(Bell, Component, Ring)
};

class CommandsTest : public Testing::GameTest {
protected:
    std::string Send(std::string_view line) {
        // Opening happens on the first Send, so a test can still set the Game() hooks and build
        // its scene before it. Later calls must cost no time, as the 0 frames of "look" confirm.
        Open();
        return RunCommand(Driver(), line);
    }
};

TEST_F(CommandsTest, LooksTapsAndTypes) {
    Game().activeScreens = [] { return std::vector<std::string>{"UIOne"}; };
    Game().registerComponents = [](ComponentRegistry& components) { components.Add<Bell>(); };
    const SceneObject& screen = Build(R"({"children": [
        {"name": "Input", "position": [0, 40], "TextInput": {"Label": "Text", "FocusWhenShown": false},
         "children": [{"name": "Text", "Label": {}}]},
        {"name": "Ok", "position": [120, -120], "Label": {"Text": "[b]OK[/b]"},
         "Button": {"OnClick": "Bell.Ring"}, "Bell": {}}]})");
    // The input does not take focus when shown, so until it is tapped there is nowhere for the
    // text to go.
    EXPECT_THAT(Send("type early"), StartsWith(R"({"ok":false,"error":)"));

    // Taps count from the top left of a 720 by 1280 screen, while positions count from its centre
    // with y upwards: [0, 40] lies at 360, 640 - 40 = 600, and [120, -120] at 480, 760.
    EXPECT_EQ(Send("tap 360 600"), kOk);
    // Only the first space ends the command's name; the second belongs to the text and shows up in
    // the label as " 灯 b".
    EXPECT_EQ(Send("type  灯 b"), kOk);
    EXPECT_EQ(Send("look"), R"({"ok":true,"running":true,"errors":0,"screens":["UIOne"],"labels":[" 灯 b","OK"],)"
                            R"("buttons":[{"handler":"Bell.Ring","text":"OK","x":480,"y":760}],)"
                            R"("inputs":[{"x":360,"y":600}],"flaws":[]})");

    EXPECT_EQ(Send("tap 480 760"), kOk);
    EXPECT_EQ(screen.GetComponentInChildren<Bell>()->rings, 1);

    // An error that the test expects is still counted in the reply.
    ExpectLog("on purpose");
    Log::Error("on purpose");
    App().Quit();
    EXPECT_THAT(Send("look"), HasSubstr(R"("running":false,"errors":1)"));
}

TEST_F(CommandsTest, EachCommandTakesItsTime) {
    // Frames run at 60 a second, so 1.5 seconds are 90 frames and 14 frames are 233 ms. "away"
    // moves the clock by 3600 seconds without running a frame.
    const struct {
        const char* line;
        int frames;
        int milliseconds;
    } cases[] = {{"wait 1.5", 90, 1500}, {"tap 1 2", 2, 33},          {"drag 1 2 3 4", 14, 233},
                 {"key back", 1, 17},    {"away 3600", 0, 3'600'000}, {"look", 0, 0}};
    Open();
    for (const auto& [line, frames, milliseconds] : cases) {
        const std::int64_t firstFrame = Time::FrameCount();
        const std::int64_t start = Time::UtcMilliseconds();
        EXPECT_THAT(Send(line), StartsWith(R"({"ok":true)")) << line;
        EXPECT_EQ(Time::FrameCount() - firstFrame, frames) << line;
        // One millisecond of slack covers rounding: two frames last 33.3 ms.
        EXPECT_NEAR(Time::UtcMilliseconds() - start, milliseconds, 1) << line;
    }
}

TEST_F(CommandsTest, ABadCommandChangesNothing) {
    // Among these, 4294967296 is 2 to the power of 32 and too big for a 32-bit integer, and the
    // lone byte FF is not valid UTF-8.
    for (const char* line : {"",
                             "jump",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait 1 2",
                             "away 1s",
                             "tap 1",
                             "drag 1 2 3",
                             "key up",
                             "get",
                             "put 5",
                             "put K",
                             "put K 1.5",
                             "put K 4294967296",
                             "put K [1]",
                             "put K \"open",
                             "shot",
                             "shot /dev/null/a.png",
                             "\xFF"})
        EXPECT_THAT(Send(line), StartsWith(R"({"ok":false,"error":")")) << line;
    // A path that ends in a slash names a folder, and the refusal must come before that folder is
    // created.
    EXPECT_THAT(Send("shot " + (DataFolder() / "shots/").string()), StartsWith(R"({"ok":false)"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "shots"));
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::RealSinceStart(), 0);
    EXPECT_FALSE(Store().HasKey("K"));
}

TEST_F(CommandsTest, AShotIsAPngOfTheScreen) {
    // The fill hangs by its top edge from the screen's centre, so it covers the lower 640 rows:
    // the first pixel stays black and the last one has the colour, with alpha in the highest byte.
    Build(R"({"Fill": {"Size": [720, 640], "Pivot": "Top", "Color": "#102030"}})");
    const std::filesystem::path file = DataFolder() / "a shot.png";
    ASSERT_EQ(Send("shot " + file.string()), kOk);

    const Image image = *DecodePng(*ReadFile(file));
    EXPECT_EQ(image.pixels.size(), 720 * 1280);
    EXPECT_EQ(image.pixels.front(), 0xFF000000);
    EXPECT_EQ(image.pixels.back(), 0xFF102030);
}

TEST_F(CommandsTest, TheProgramKeepsItsStoreBetweenRuns) {
    // Each call is a separate process on the same data folder, so a value can reach the second run
    // only through what the first one saved.
    const auto run = [this](std::string_view input) {
        Testing::Process playtest({System::ProgramFolder() / "playtest", "--data", DataFolder()}, {}, input);
        EXPECT_EQ(playtest.WaitForExit(), 0) << playtest.Log();
        return playtest.Output();
    };
    EXPECT_EQ(run("put Name \"a \\\"b\\\"\"\nput Count -3\n"), "{\"ok\":true}\n{\"ok\":true}\n");
    // The last line has no line break and must still be answered. A key that was never put gives
    // null, not an error.
    EXPECT_EQ(run("get Name\nget Count\nget Other"), R"({"ok":true,"value":"a \"b\""}
{"ok":true,"value":-3}
{"ok":true,"value":null}
)");
}

TEST(PlaytestOptions, NowIsLocalTime) {
    // POSIX zones count westwards, so JST-9 is nine hours ahead of UTC. 09:00 on 2 January is
    // therefore midnight UTC, exactly one day after the epoch.
    setenv("TZ", "JST-9", 1);
    const std::array<std::string_view, 4> arguments{"--data", "d", "--now", "1970-01-02T09:00:00"};
    HeadlessPlatform platform("d");
    Options::Parse(arguments)->ApplyTo(platform);
    EXPECT_EQ(platform.GetClock().UtcMilliseconds(), 24 * 3600 * 1000);
    EXPECT_EQ(platform.GetClock().ZoneOffsetSeconds(0), 9 * 3600);
}

TEST(PlaytestOptions, RefusesWhatItDoesNotUnderstand) {
    // In turn: nothing at all, an option without its value, a seed that is no number, a date
    // without a time, a day that does not exist and an unknown option.
    const std::vector<std::string_view> cases[] = {{},
                                                   {"--data"},
                                                   {"--data", "d", "--seed", "x"},
                                                   {"--data", "d", "--now", "2027-01-10"},
                                                   {"--data", "d", "--now", "2027-02-31T09:00:00"},
                                                   {"--data", "d", "-x", "1"}};
    for (const auto& arguments : cases)
        EXPECT_FALSE(Options::Parse(arguments)) << testing::PrintToString(arguments);
}

} // namespace
} // namespace Playtest
