/*
 * Plays the whole story from a first start, once in each of two languages, and checks the save
 * along the way. Each of the three rounds ends with one keeper's ending; the first two then start
 * over and the last goes on to the true ending. The walkthrough also gets a check of the screen
 * for flaws.
 */
#include "story/StoryManager.h"
#include "support/StoryReader.h"
#include "support/WholeGameTest.h"
#include "walkthrough/Walkthrough.h"

namespace Testing {
namespace {

class PlaythroughTest : public WholeGameTest, public testing::WithParamInterface<std::string> {};

TEST_P(PlaythroughTest, ThreeRoundsLeadFromAFirstStartToTheTrueEnding) {
    UseLanguage(GetParam());
    Start();
    Playtest::Walkthrough player(Driver(), [this] { EXPECT_THAT(Look().flaws, testing::IsEmpty()); });

    // Between them the two languages see every keeper's ending.
    const int first = GetParam() == "English" ? 0 : 2;
    // A failed check ends the loop, since later rounds build on the save of earlier ones.
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        // English plays the keepers at 0, 1 and 2 in the list, Chinese those at 2, 3 and 4.
        const int keeper = kCharacterCodes[first + round];
        ASSERT_TRUE(Succeeds(player.PlayRound(keeper)));
        EXPECT_THAT(Saved().ENDING_LIST,
                    testing::Contains(StoryManager::GetEndingIndex(keeper, kEPISODE_TYPE::Ending)));
        // Read before starting over, while the save still stands at the round just played.
        EXPECT_EQ(Saved().ROUND_OF_EPISODE, round + 1);
        ASSERT_TRUE(Succeeds(round < 2 ? player.StartOver() : player.PlayTrueEnding()));
    }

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
