#include "engine/text/Markup.h"
#include "player/EpisodeCatalogue.h"
#include "story/StoryManager.h"
#include "support/StoryReader.h"
#include "support/WholeGameTest.h"

namespace Testing {
namespace {

/// Plays the shipped game by taps alone. It reads the tables to know which answer a keeper likes, as a guide would
/// tell a player, but changes nothing except through the screens.
class PlaythroughTest : public WholeGameTest, public testing::WithParamInterface<std::string> {
protected:
    void ReadStory(int keeper) {
        const auto choose = [keeper](const std::vector<std::string>& texts) { return Favourite(keeper, texts); };
        StoryReader reader(Driver(), choose);
        const auto read = reader.ReadUntil([this] {
            const Playtest::Sight sight = Look();
            EXPECT_THAT(sight.flaws, testing::IsEmpty());
            return !StoryManager::Instance().IsPlay() || std::ranges::count(sight.screens, "UIFinishedEnding") > 0;
        });
        if (!read)
            Abort(read.message());
        WaitForClose("UIFade");
    }

    /// Among the free options, the one that pleases the keeper most.
    static std::size_t Favourite(int keeper, const std::vector<std::string>& texts) {
        const StoryManager& story = StoryManager::Instance();
        std::pair<int, std::size_t> best{-1, 0};
        for (const SELECT_DATA& option : EpisodeCatalogue::Instance().GetSelectDatas(story.GetCurrentSelectCode())) {
            const auto shown = std::ranges::find(texts, StripTags(story.GetScript(option.INDEX_BUTTON)));
            const int gain = option.TARGET == keeper || option.TARGET == 0 ? option.VALUE : 0;
            if (shown != texts.end() && option.PRICE == 0 && !option.ADVERTISEMENT && gain > best.first)
                best = {gain, static_cast<std::size_t>(shown - texts.begin())};
        }
        return best.second;
    }

    /// Answers whatever the lobby puts up, until the episode button can be tapped.
    void ClearTheLobby() {
        static constexpr std::array kAnswers{"UIPopup.OnBtnConfirm", "UIHallwayReward.OnTouchConfirm",
                                             "UITutorial.OnBtnNext", "UIAttendancePopup.OnTouchBtn",
                                             "UIEventPopup.OnEscapeEvent"};
        WaitUntil(
            [this] {
                for (const Inspection::Control& button : Look().buttons) {
                    if (button.handler == "UILobby.OnTouchEpisode")
                        return true;
                    if (std::ranges::count(kAnswers, button.handler) > 0) {
                        TapAt(button.position);
                        break;
                    }
                }
                return false;
            },
            5);
    }

    void StartNextEpisode(int keeper) {
        ClearTheLobby();
        Tap("UILobby.OnTouchEpisode");
        if (IsShown("UIPopup"))
            Tap("UIPopup.OnBtnConfirm");
        if (IsShown("UIMonologue")) {
            Wait(2);
            Tap("UIMapSlot.OnBtnSpinOff", keeper - CHAR_101);
            Wait(1);
            Tap("UIDistractorSlot.OnBtn");
        }
    }

    /// From the title to the result screen of the keeper's ending.
    void PlayRound(int keeper, std::string_view endingButton) {
        PassTitle();
        ReadStory(keeper);
        for (int row = 2; row <= 31; ++row) {
            StartNextEpisode(keeper);
            WaitFor("UIEntryEffect", 1);
            ReadStory(keeper);
            ASSERT_EQ(Saved().LAST_EPISODE_INDEX, row);
        }

        StartNextEpisode(keeper);
        Tap(endingButton);
        Tap(endingButton);
        ReadStory(keeper);
        WaitFor("UIFinishedEnding");
        EXPECT_THAT(Saved().ENDING_LIST,
                    testing::Contains(StoryManager::GetEndingIndex(keeper, kEPISODE_TYPE::Ending)));
        Tap("UIFinishedEnding.OnBtnBack");
    }
};

TEST_P(PlaythroughTest, ThreeRoundsLeadFromAFirstStartToTheTrueEnding) {
    UseLanguage(GetParam());
    // Between them the two languages see every keeper's ending.
    const int first = GetParam() == "English" ? 0 : 2;
    constexpr std::array kEndingButtons{"OnBtnZA", "OnBtnZC", "OnBtnZD", "OnBtnZF", "OnBtnZG"};
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        PlayRound(kCharacterCodes[first + round], std::string("UIEndingSelector.") + kEndingButtons[first + round]);
        EXPECT_EQ(Saved().ROUND_OF_EPISODE, round + 1);
        Tap(round < 2 ? "UIFinishedEnding.OnBtnInit" : "UIFinishedEnding.OnBtnTrueEnding");
    }

    WaitFor("UILobby");
    WaitForClose("UIFade");
    StartNextEpisode(0);
    ASSERT_EQ(StoryManager::Instance().GetCurrentType(), kEPISODE_TYPE::TrueEnding);
    ReadStory(0);
    ClearTheLobby();

    const GAME_DATA save = Saved();
    EXPECT_EQ(save.COMPLETE_TRUE_ENDING, 1);
    EXPECT_EQ(save.TRUE_ENDING, 0);
    EXPECT_EQ(save.NICK, StoryReader::kNickname);
    EXPECT_FALSE(save.IS_BAN);
}

INSTANTIATE_TEST_SUITE_P(In, PlaythroughTest, testing::Values("English", "ChineseSimplified"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Testing
