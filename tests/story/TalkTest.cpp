#include "StoryTest.h"

#include "player/DataManager.h"
#include "story/talk/TalkText.h"
#include "support/StandInSdk.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using TalkTest = StoryTest;

constexpr std::string_view kThreeLines = R"([
    {"say": "The first line takes a while to type.", "NAME_CODE": 1},
    {"say": "Second, {0}.", "NAME_CODE": 18},
    {"say": "Third."}])";

TEST(TalkTextTest, KeepsTagsAndCharactersWhole) {
    EXPECT_THAT(SplitIntoTokens("[FF00aa]re[-] [b]海[/b]"),
                ElementsAre("[FF00aa]", "r", "e", "[-]", " ", "[b]", "海", "[/b]"));
    EXPECT_THAT(SplitIntoTokens("[ab"), ElementsAre("[", "a", "b"));
    EXPECT_THAT(SplitIntoTokens("[123456"), ElementsAre("[", "1", "2", "3", "4", "5", "6"));
    EXPECT_THAT(SplitIntoTokens("[123456海!"), ElementsAre("[123456海", "!"));
}

TEST_F(TalkTest, ATapCompletesTheLineAndTheNextOneGoesOn) {
    Rewrite(kPlainEpisode, kThreeLines);
    Play(kPlainEpisode, {.NICK = "Wren"});
    Wait(0.5);
    EXPECT_TRUE(Sees("The first line"));
    EXPECT_FALSE(Sees("to type."));

    TapStage();
    EXPECT_TRUE(Sees("The first line takes a while to type."));
    EXPECT_TRUE(Sees("Odile"));

    Press(Key::Right);
    Wait(1);
    EXPECT_TRUE(Sees("Second, Wren."));
    EXPECT_FALSE(Sees("Odile"));
}

TEST_F(TalkTest, TypingRepaintsLittleAndAStandingLineNothing) {
    Rewrite(kPlainEpisode, R"([{"say": "A line that is long enough to be typed for two seconds or so.", "NAME_CODE": 1,
                                "CHA_CODE": 101, "CHA_BODY": 1, "CHA_FACE": 2, "CHA_MARK": 3}])");
    Play(kPlainEpisode);
    const auto pixelsRepaintedIn = [this](double seconds) {
        Driver().Capture();
        Wait(seconds);
        Driver().Capture();
        int pixels = 0;
        for (const PixelRect& region : Platform().GetRenderer().Repainted())
            pixels += region.width * region.height;
        return pixels;
    };
    Wait(1);
    EXPECT_THAT(pixelsRepaintedIn(0.1), testing::AllOf(testing::Gt(0), testing::Lt(720 * 1280 / 20)));
    Wait(2);
    EXPECT_EQ(pixelsRepaintedIn(0.7), 0);
}

TEST_F(TalkTest, ALineWithoutWordsKeepsTheBoxAndAGapEndsTheStory) {
    Rewrite(kPlainEpisode, R"([{"say": "Stays."}, {}, {"INDEX": 4, "say": "Beyond the gap."}])");
    Play(kPlainEpisode);
    Tap("UIStoryOption.OnTouchAuto");
    WaitUntil([] { return Story().Auto() == StoryManager::kAUTO::None; });
    EXPECT_TRUE(Sees("Stays."));
    TapStage();
    EXPECT_TRUE(IsShown("UIHallwayReward"));
}

TEST_F(TalkTest, AutoReadsToTheLastLineAndLeavesTheFinishToATap) {
    Rewrite(kPlainEpisode, kThreeLines);
    Play(kPlainEpisode);
    Tap("UIStoryOption.OnTouchAuto");
    TapStage();
    EXPECT_FALSE(Sees("to type."));

    Wait(15);
    EXPECT_TRUE(Sees("Third."));
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPlainEpisode - 1);
    TapStage();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPlainEpisode);
}

TEST_F(TalkTest, TheFastestModeOpensInTheSecondRound) {
    using enum StoryManager::kAUTO;
    Play(kPlainEpisode);
    const auto tapAuto = [this] {
        Tap("UIStoryOption.OnTouchAuto");
        return Story().Auto();
    };
    EXPECT_THAT((std::vector{tapAuto(), tapAuto()}), ElementsAre(Fast, None));
    DataManager::Instance().ROUND_OF_EPISODE() = 1;
    EXPECT_THAT((std::vector{tapAuto(), tapAuto(), tapAuto()}), ElementsAre(Fast, Fast2X, None));
}

TEST_F(TalkTest, TheLogListsThisEpisodeAndStopsAuto) {
    Rewrite(kPlainEpisode, kThreeLines);
    Play(kPlainEpisode, {.NICK = "Wren"});
    Tap("UIStoryOption.OnTouchAuto");
    WaitUntil([&] { return bool(Sees("Second")); });
    Tap("UIStoryOption.OnTouchLog");
    Wait(10);
    EXPECT_TRUE(Sees("The first line takes a while to type."));
    EXPECT_FALSE(Sees("Third."));

    Back();
    EXPECT_FALSE(IsShown("UITalkLog"));
    ReadToEnd();
    StartNext();
    Tap("UIStoryOption.OnTouchLog");
    EXPECT_FALSE(Sees("Second"));
}

TEST_F(TalkTest, TheStoryWaitsUntilANicknameIsAccepted) {
    Play(Constants::kNICK_INPUT_DIRECTION_INDEX);
    StandInSdk& sdk = StandInSdk::Install();
    ReadTo("UIInputNickName");
    Wait(3);
    Back();
    PressArrowOutsideWindow();
    EXPECT_EQ(Story().GetCurrentScriptIndex(), Constants::kNICK_INPUT_SCRIPT_INDEX);

    const auto submit = [this](const std::string& nick) {
        TapAt(Look().inputs.at(0).position);
        for (int i = 0; i < 12; ++i)
            Press(Key::Backspace);
        Type(nick);
        Press(Key::Enter);
    };
    struct Refusal {
        std::string nick;
        StandInSdk::Words words;
        std::string_view toast;
    };
    using enum StandInSdk::Words;
    for (const Refusal& refusal : {Refusal{"  ", Clean, "write a name"},
                                   {"A B", Clean, "Letters and digits"},
                                   {"Jo-Ann", Clean, "Letters and digits"},
                                   {"Rude", Blocked, "请重新输入!\nThat name is not allowed"},
                                   {"Wren", RequestFails, "请稍后重试!\nThe name could not be checked"}}) {
        sdk.words = refusal.words;
        submit(refusal.nick);
        Wait(0.5);
        EXPECT_TRUE(Sees(refusal.toast)) << refusal.nick;
        EXPECT_EQ(Saved().NICK, "");
        Wait(5);
    }

    sdk.words = Clean;
    submit(" 小海7 ");
    EXPECT_EQ(Saved().NICK, "小海7");
    ReadToText("小海7");
}

} // namespace
} // namespace Testing
