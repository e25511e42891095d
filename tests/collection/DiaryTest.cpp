/*
 * Checks the diary: its hints at sharing, its picture viewer, the replay of endings and the puzzle
 * with its rewards. Each test opens the diary on a prepared save, taps its way through and
 * compares the screen with the stored record. Sharing is set up either in the save or by taking a
 * ShareReward directly, so no test has to finish a real share.
 */
#include "CollectionTest.h"

#include "rewards/ShareReward.h"
#include "support/EditedScripts.h"

namespace Testing {
namespace {

using testing::ElementsAre;

constexpr int kOdilesEnding = 34;
constexpr int kBramsEnding = 36;
constexpr int kBramsPatrol = 43;

class DiaryTest : public CollectionTest {
protected:
    bool HintsAtSharing(const std::string& frame) {
        return Part<UIDiary>("Profile/" + frame + "/ShareHint").IsActiveSelf();
    }
};

TEST_F(DiaryTest, HintsAtSharingOnlyWhileItPays) {
    // Odile's ending has been shared in both ways and has nothing left to earn, while Bram's
    // patrol has been shared in one and still pays. His night watch is not unlocked.
    OpenDiary({.ENDING_LIST = {kOdilesEnding, kBramsEnding, kBramsPatrol},
               .SHARED_ILLU = {{kOdilesEnding, 0}, {kBramsPatrol, 0}},
               .SHARED_INSTAGRAM_ILLU = {{kOdilesEnding, 0}}});
    EXPECT_FALSE(HintsAtSharing("Ending"));
    Tap("UIDiary.OnToggleTab", 2);
    EXPECT_TRUE(HintsAtSharing("Patrol"));
    EXPECT_FALSE(HintsAtSharing("NightWatch"));
    // Bram's ending is unlocked and was never shared, yet it earns nothing, so neither the frame
    // nor the viewer below may promise rubies.
    EXPECT_FALSE(HintsAtSharing("Ending"));

    Tap("UIDiary.OnTouchNightWatch");
    EXPECT_TRUE(Sees("night watch with Bram"));
    Tap("UIDiary.OnTouchPatrol");
    WaitFor("UIDiaryIllust");
    EXPECT_TRUE(Sees("Earns 20 rubies"));
    Tap("UIDiaryIllust.OnBtnShare");
    EXPECT_TRUE(IsShown("UISharePopup"));
    Back();

    // The plain view hides the caption. The first step back only restores it, and the second
    // closes the viewer.
    Tap("UIDiaryIllust.OnBtnView");
    EXPECT_FALSE(Sees("On Patrol with Bram"));
    Back();
    EXPECT_TRUE(Sees("On Patrol with Bram"));
    Back();
    Tap("UIDiary.OnTouchEnding");
    WaitFor("UIDiaryIllust");
    EXPECT_FALSE(Sees("Earns"));
}

TEST_F(DiaryTest, OnlyThePicturesOwnSharesTakeItsNoteAndHintAway) {
    OpenDiary({.ENDING_LIST = {kOdilesEnding}});
    Tap("UIDiary.OnTouchEnding");
    WaitFor("UIDiaryIllust");
    const ShareReward ending{ShareReward::kTYPE::Illust, kOdilesEnding};
    ending.Take(kSHARE_TYPE::Twitter);
    // A share of another kind, made while the viewer is open, must not count for the ending.
    ShareReward{ShareReward::kTYPE::Puzzle, 0}.Take(kSHARE_TYPE::Twitter);
    EXPECT_TRUE(Sees("Earns 20 rubies"));
    EXPECT_TRUE(HintsAtSharing("Ending"));

    // The ending has now been shared in both ways, so note and hint go together.
    ending.Take(kSHARE_TYPE::Instagram);
    EXPECT_FALSE(Sees("Earns 20 rubies"));
    EXPECT_FALSE(HintsAtSharing("Ending"));
}

TEST_F(DiaryTest, ReplaysRecordNothing) {
    OpenDiary({.ENDING_LIST = {kOdilesEnding}, .LAST_EPISODE_INDEX = 12, .COMPLETE_TRUE_ENDING = 1});
    // Runs after each replay has been started: the screens beneath must be gone at once, and the
    // finished story must leave the episode, the endings and the rubies as they were.
    const auto expectReplay = [this] {
        EXPECT_FALSE(IsShown("UIDiary"));
        EXPECT_FALSE(IsShown("UIMonologue"));
        WaitForClose("UIDiaryIllust");
        ReadStory();
        EXPECT_TRUE(IsShown("UILobby"));
        EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 12);
        EXPECT_THAT(Saved().ENDING_LIST, ElementsAre(kOdilesEnding));
        EXPECT_EQ(SavedCount(kRuby), 0);
    };
    Tap("UIDiary.OnTouchEnding");
    Tap("UIDiaryIllust.OnBtnAgain");
    expectReplay();

    Wait(1);
    Tap("UILobby.OnTouchEpisode"); // A patrol is next, so this leads to the map and its prompt.
    WaitFor("UIMonologue");
    Wait(1);
    Tap("UIMap.OnBtnDiary");
    // This time the diary lies over the map and its prompt, so the replay has to clear away the
    // monologue too.
    Tap("UIDiary.OnTouchTrueEnding");
    expectReplay();
}

TEST_F(DiaryTest, ExchangesExactlyFiveSparesAndNeverTheLastOfAPiece) {
    OpenDiary({.ITEMS = {{9000, 3}, {9001, 1}, {9002, 4}, {9003, 2}}});
    EXPECT_FALSE(CanTap("UIDiary.OnTouchTrueEnding"));
    Tap("UIDiary.OnTouchPuzzle");
    // One of each piece is kept, which leaves 2 + 0 + 3 + 1 = 6 spares.
    EXPECT_TRUE(Sees("Spare pieces: 6"));
    Tap("UIDiaryPuzzle.OnBtnExchange");
    Tap("UIDiaryPuzzle.OnBtnExchange");
    Tap("UIDiaryPuzzle.OnBtnObtainReward");
    // The first exchange takes two of 9000 and three of 9002 for 30 rubies. One spare of 9003
    // remains, too few for the second exchange, and the incomplete puzzle pays nothing.
    EXPECT_THAT((std::array{SavedCount(9000), SavedCount(9001), SavedCount(9002), SavedCount(9003), SavedCount(kRuby)}),
                ElementsAre(1, 1, 1, 2, 30));
    EXPECT_EQ(Saved().REWARD_PUZZLE, 0);

    Tap("UIDiary.OnToggleTab", 0);
    EXPECT_TRUE(Sees("Notes on Odile"));
}

TEST_F(DiaryTest, TheWholePuzzlePaysOnce) {
    OpenDiary({.ITEMS = WholePuzzle()});
    Tap("UIDiary.OnTouchPuzzle");
    Tap("UIDiaryPuzzle.OnBtnObtainReward");
    Tap("UIPopup.OnBtnConfirm");
    Tap("UIDiaryPuzzle.OnBtnObtainReward");
    EXPECT_NE(Saved().REWARD_PUZZLE, 0);
    // The second claim must not send another letter. The size is asserted because the next line
    // reads the first one.
    ASSERT_EQ(Saved().MAIL.size(), 1U);
    EXPECT_EQ(CountOf(Saved().MAIL[0].REWARD, kRuby), 1000);

    Tap("UIDiaryPuzzle.OnBtnShowIllu");
    EXPECT_TRUE(Sees("Earns 50 rubies"));
    // The puzzle's picture has no story behind it to play again.
    EXPECT_FALSE(CanTap("UIDiaryIllust.OnBtnAgain"));
}

TEST_F(DiaryTest, WithoutARewardTheClaimIsNotSpent) {
    EditedScripts scripts(Platform().ContentFolder());
    // Leaves the table readable but without a row for the puzzle. The content is swapped before
    // the game starts, since the tables are read on the way to the lobby.
    scripts["Scripts/EVENT_REWARD.json"] = R"([{"INDEX": 2, "ITEM_CODE": 5001, "QTY": 1000}])";
    UseContent(scripts.Write());
    ExpectLog("Scripts/EVENT_REWARD has no reward for the puzzle");
    OpenDiary({.ITEMS = WholePuzzle()});
    Tap("UIDiary.OnTouchPuzzle");
    Tap("UIDiaryPuzzle.OnBtnObtainReward");
    EXPECT_FALSE(IsShown("UIPopup"));
    // The claim stays open, so the player loses nothing by having tried.
    EXPECT_EQ(Saved().REWARD_PUZZLE, 0);
    EXPECT_THAT(Saved().MAIL, testing::IsEmpty());
}

} // namespace
} // namespace Testing
