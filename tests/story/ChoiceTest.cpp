/*
 * Puts the player before a choice, taps an option by its text and checks which line follows and
 * what reaches the save. Offer prepares the two-branch choice that many tests share; others write
 * their own scripts or play an episode as it stands. Affection from a choice is counted only once
 * ReadToEnd has finished the episode, while rubies spent and items bought show in the save
 * straight after the tap. Where videos matter, StandInSdk sets how they end and counts how many
 * were shown. The later tests turn from choices to hints, the keeper's popup and the clothes check
 * of a storm.
 */
#include "StoryTest.h"

#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "story/choice/UIUpperBodyPopup.h"
#include "support/StandInSdk.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Names the choice in SELECT_TYPE and SELECT_CODE, and is also the item code under which a paid
// choice is recorded as bought.
constexpr int kGroup = 5900;
constexpr int kParcel = 5101;
constexpr int kOilskins = 3101;
constexpr int kEpisodeRubies = 250;

// An option's INDEX counts lines from one, so 2 leads to "Took the first." and 3 to "Took the
// second." The SCRIPT_TYPE numbers differ, which is why reading on from one branch passes over the
// other and reaches "Afterwards."
constexpr std::string_view kTwoBranches = R"([
    {"say": "Well?", "SELECT_TYPE": 5900, "CHA_CODE": 102, "CHA_BODY": 1},
    {"say": "Took the first.", "SCRIPT_TYPE": 1},
    {"say": "Took the second.", "SCRIPT_TYPE": 2},
    {"say": "Afterwards."}])";

class ChoiceTest : public StoryTest {
protected:
    /// Opens a choice between "First", which has the given fields, and a free "Second".
    void Offer(std::string_view fields, const GAME_DATA& save = {}, int episode = kPlainEpisode) {
        // The fields are pasted in behind a comma, so they must hold at least one JSON member; an
        // empty string would leave a trailing comma and broken JSON. Doubled braces are how fmt
        // writes a single one.
        Rewrite(episode, kTwoBranches,
                fmt::format(R"([{{"say": "First", "INDEX": 2, "SELECT_CODE": 5900, {}}},
                                {{"say": "Second", "INDEX": 3, "SELECT_CODE": 5900, "TARGET": 102, "VALUE": 5}}])",
                            fields));
        Play(episode, save);
        Wait(1);
    }
};

// TARGET 0 gives the value to every keeper rather than to one, so each code in kCharacterCodes
// must end at 15.
TEST_F(ChoiceTest, ABranchPassesOverTheOthersAndItsAffectionIsStoredAtTheFinish) {
    Offer(R"("TARGET": 0, "VALUE": 15)");
    Tap(kOption, "First");
    EXPECT_TRUE(IsShown("UIPreferenceDegreeEffect"));
    ReadToText("Took the first.");
    TapStage();
    Wait(1);
    EXPECT_TRUE(Sees("Afterwards."));
    // Any keeper would do here: the effect has already been shown, but nothing may be stored
    // before the finish.
    EXPECT_EQ(SavedCount(CHAR_103), 0);

    ReadToEnd();
    for (const int keeper : kCharacterCodes)
        EXPECT_EQ(SavedCount(keeper), 15);
    EXPECT_THAT(Saved().ENDING_LIST, IsEmpty());
}

TEST_F(ChoiceTest, GivingUpDropsTheAffection) {
    Offer(R"("TARGET": 101, "VALUE": 15)");
    Tap(kOption, "First");
    ReadToText("Took the first.");
    Back();
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_FALSE(Story().IsPlay());
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPlainEpisode - 1);

    // Starts the same episode again, since giving up left the last index one below it. Choosing
    // "Second" this time shows that the 15 from the abandoned play is not carried into the next
    // one.
    StartNext();
    Tap(kOption, "Second");
    ReadToEnd();
    EXPECT_EQ(SavedCount(CHAR_101), 0);
    EXPECT_EQ(SavedCount(CHAR_102), 5);
}

// The price takes precedence over the video: the option has both, yet videosShown stays 0.
TEST_F(ChoiceTest, AnOptionForAKeeperIsBoughtByOneTapAndTakenByTheNext) {
    Offer(R"("TARGET": 101, "VALUE": 20, "PRICE": 30, "ADVERTISEMENT": true)", {.ITEMS = {{kRuby, 50}}});
    const StandInSdk& sdk = StandInSdk::Install();
    EXPECT_FALSE(CanTap("UIDistractor.OnBtnHint"));
    EXPECT_TRUE(Sees("30"));

    // The first tap only pays, 50 - 30 = 20, and records the choice under its group code. The
    // choice stays open for a second tap.
    Tap(kOption, "First");
    EXPECT_EQ(SavedCount(kRuby), 20);
    EXPECT_EQ(SavedCount(kGroup), 1);
    EXPECT_EQ(sdk.videosShown, 0);
    EXPECT_THAT(Achievements(), Contains("buy_a_choice"));

    Tap(kOption, "First");
    ReadToEnd();
    // Nothing is charged twice: the 20 left over plus the 250 for the episode make 270.
    EXPECT_EQ(SavedCount(kRuby), 20 + kEpisodeRubies);
    EXPECT_EQ(SavedCount(CHAR_101), 20);
}

TEST_F(ChoiceTest, TooFewRubiesOfferTheShopAndTakeNothing) {
    // One ruby short of the price, to test the boundary itself.
    Offer(R"("PRICE": 30)", {.ITEMS = {{kRuby, 29}}});
    Tap(kOption, "First");
    Tap("UIPopup.OnBtnCancel");
    EXPECT_EQ(SavedCount(kRuby), 29);
    EXPECT_TRUE(CanTap(kOption, "Second"));
}

TEST_F(ChoiceTest, AVideoOptionGoesOnOnlyWhenTheVideoWasWatched) {
    Offer(R"("TARGET": 104, "VALUE": 10, "ADVERTISEMENT": true)");
    StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::IsCancelled);
    Tap(kOption, "First");
    Wait(10);
    // A cancelled video must leave the choice open, so that the player can try again or take the
    // other option.
    EXPECT_TRUE(CanTap(kOption, "First"));

    sdk.video = StandInSdk::Video::Rewards;
    Tap(kOption, "First");
    ReadToText("Took the first.");
    ReadToEnd();
    EXPECT_EQ(SavedCount(CHAR_104), 10);
    // Watching a video is not a purchase, so unlike a paid option it leaves no item under the
    // group code.
    EXPECT_EQ(SavedCount(kGroup), 0);
}

TEST_F(ChoiceTest, TheClockStopsUnderAPopupAndRunningOutFailsTheStorm) {
    Offer(R"("TIME": 5)", {}, kFirstCritical);
    Back();
    // Twice the option's five seconds; if the clock ran on under the popup, the choice would be
    // gone by the time it is cancelled.
    Wait(10);
    Tap("UIPopup.OnBtnCancel");
    // With the second that Offer waits, at most 4 of the 5 seconds are used up here; the next
    // three go past the limit.
    Wait(3);
    EXPECT_TRUE(IsShown("UIDistractor"));
    Wait(3);
    EXPECT_TRUE(Sees("Took the second."));

    ReadToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kFirstCritical);
    EXPECT_THAT(Saved().CRITICAL_LIST, IsEmpty());
    // Running out leads to the line of "Second" but does not grant its 5 affection. The episode
    // still counts as read, only not as a passed storm.
    EXPECT_EQ(SavedCount(CHAR_102), 0);
}

TEST_F(ChoiceTest, TheUntimedOptionOfATimedChoiceIsWrongToo) {
    Offer(R"("TIME": 5)", {}, kFirstCritical);
    Tap(kOption, "Second");
    ReadToEnd();
    EXPECT_THAT(Saved().CRITICAL_LIST, IsEmpty());
}

// INDEX 2 is itself a choice, so one follows the other with no text between. The ten seconds would
// fail the storm if the first clock ran on into the second choice.
TEST_F(ChoiceTest, AChoiceMayLeadStraightToAnotherWhichIsNotTimed) {
    Rewrite(kFirstCritical, R"([{"SELECT_TYPE": 5900}, {"SELECT_TYPE": 5901}, {"say": "Done."}])",
            R"([{"say": "Quick", "INDEX": 2, "SELECT_CODE": 5900, "TIME": 5},
                {"say": "Slow", "INDEX": 3, "SELECT_CODE": 5901}])");
    Play(kFirstCritical);
    Tap(kOption, "Quick");
    Wait(10);
    Tap(kOption, "Slow");
    ReadToEnd();
    EXPECT_THAT(Saved().CRITICAL_LIST, ElementsAre(kFirstCritical));
}

// Plays the episode's own script, where refusing ends the play without finishing it, so the same
// episode comes next.
TEST_F(ChoiceTest, AChoiceAboutAnItemCanBeLeftAndOnceBoughtIsNotAskedAgain) {
    constexpr int kPostageDue = 7;
    Play(kPostageDue, {.ITEMS = {{kRuby, 10}}});
    ReadTo("UIDistractor");
    EXPECT_TRUE(IsShown("UIAnimationEffect"));
    Tap(kOption, "Not today");
    EXPECT_FALSE(Story().IsPlay());
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPostageDue - 1);

    StartNext();
    ReadTo("UIDistractor");
    Tap(kOption, "Pay the postage");
    EXPECT_FALSE(IsShown("UIDistractor"));
    EXPECT_EQ(SavedCount(kParcel), 1);
    // The list is matched exactly, so buying an item must not also count as "buy_a_choice", which
    // a paid option earns.
    EXPECT_THAT(Achievements(), ElementsAre("reach_episode_6"));
    // Leaves the story after the purchase but before its finish. The next play must still find the
    // parcel and go past the choice.
    Tap("UIAsset.OnTouchExit");
    Tap("UIPopup.OnBtnConfirm");

    StartNext();
    // Stops at either outcome, so that a choice asked again fails the check below instead of being
    // answered by the reader.
    ASSERT_TRUE(StoryReader(Driver()).ReadUntil([this] { return Sees("Paid in full") || IsShown("UIDistractor"); }));
    EXPECT_FALSE(IsShown("UIDistractor"));
}

TEST_F(ChoiceTest, AHintCostsAnItemAndWithoutOneTheShopIsOffered) {
    Offer(R"("TARGET": 101, "VALUE": 15)");
    Tap("UIDistractor.OnBtnHint");
    // With no hint in stock, confirming leads through an event popup to the shop, and the choice
    // is still there after going back.
    Tap("UIUpperBodyPopup.OnBtnConfirm");
    Tap("UIEventPopup.OnEscapeEvent");
    EXPECT_TRUE(IsShown("UIShop"));
    EXPECT_TRUE(CanTap("UIAsset.OnTouchRuby"));
    Back();

    DataManager::Instance().AddItem(Constants::kITEM_HINT, 2);
    Tap("UIDistractor.OnBtnHint");
    EXPECT_EQ(SavedCount(Constants::kITEM_HINT), 1);
    EXPECT_FALSE(CanTap("UIDistractor.OnBtnHint"));
    std::vector<bool> marked;
    for (const auto& child : GameManager::Instance().GetLayer<UIDistractor>()->Object().Children()) {
        if (child->Name() == "UIDistractorSlot")
            marked.push_back(child->Find("Hint")->IsActiveSelf());
    }
    // "First" is worth 15 against 5 for "Second", so it alone carries the mark. The slots are
    // visited in the order of the options.
    EXPECT_THAT(marked, ElementsAre(true, false));
}

TEST_F(ChoiceTest, HintsAreFreeAtFirst) {
    Offer(R"("TARGET": 101, "VALUE": 15)", {.ITEMS = {{Constants::kITEM_HINT, 1}}}, 2);
    Tap("UIDistractor.OnBtnHint");
    EXPECT_FALSE(CanTap("UIDistractor.OnBtnHint"));
    // The one hint in the save is still there after use, because this is episode 2; in the test
    // above a hint is taken from the stock.
    EXPECT_EQ(DataManager::Instance().Hint(), 1);
}

// Drives the popup directly instead of through a story. HINT_AD_DT is set to now, so the first
// request for a video comes too early and opens nothing; after 60 seconds the second one is
// accepted.
TEST_F(ChoiceTest, TheKeepersPopupCanAlsoAskForAReviewOrGiveAHintForAVideo) {
    Enter({.LAST_EPISODE_INDEX = 2, .HINT_AD_DT = Now()});
    const StandInSdk& sdk = StandInSdk::Install();
    UIUpperBodyPopup& popup = *GameManager::Instance().GetObject<UIUpperBodyPopup>();
    popup.UpdateUI(600075, 0);
    popup.UpdateReviewState();
    popup.Show();
    Tap("UIUpperBodyPopup.OnBtnConfirm");
    EXPECT_TRUE(Saved().IS_REVIEW);

    popup.UpdateObtainItem(Constants::kITEM_HINT);
    popup.Show();
    popup.Notify(UpperBodyPopupNotify::UpdateRemainAdDelay);
    popup.OnBtnShowAds();
    EXPECT_FALSE(IsShown("UIPopup"));
    Wait(60);
    popup.OnBtnShowAds();
    Tap("UIPopup.OnBtnConfirm");
    WaitForClose("UIUpperBodyPopup");
    EXPECT_EQ(sdk.videosShown, 1);
    EXPECT_EQ(SavedCount(Constants::kITEM_HINT), 1);
}

// The second answer is worth only 5 and breaks the run. Answers 3 and 4 make two in a row and the
// fifth makes three; without the break the achievement would already come at "3".
TEST_F(ChoiceTest, ThreeBestAnswersInARowAreAnAchievement) {
    Rewrite(kPlainEpisode,
            R"([{"SELECT_TYPE": 5900}, {"SELECT_TYPE": 5901}, {"SELECT_TYPE": 5902}, {"SELECT_TYPE": 5903},
                {"SELECT_TYPE": 5904}, {"say": "Done."}])",
            R"([{"say": "1", "INDEX": 2, "SELECT_CODE": 5900, "TARGET": 101, "VALUE": 15},
                {"say": "2", "INDEX": 3, "SELECT_CODE": 5901, "TARGET": 101, "VALUE": 5},
                {"say": "3", "INDEX": 4, "SELECT_CODE": 5902, "TARGET": 101, "VALUE": 15},
                {"say": "4", "INDEX": 5, "SELECT_CODE": 5903, "TARGET": 101, "VALUE": 15},
                {"say": "5", "INDEX": 6, "SELECT_CODE": 5904, "TARGET": 101, "VALUE": 15}])");
    Play(kPlainEpisode);
    for (const std::string_view option : {"1", "2", "3", "4"})
        Tap(kOption, option);
    EXPECT_THAT(Achievements(), IsEmpty());
    Tap(kOption, "5");
    EXPECT_THAT(Achievements(), testing::SizeIs(1));
}

TEST_F(ChoiceTest, TheRightClothesPassTheStorm) {
    Play(kFirstCritical, {.ITEMS = {{kOilskins, 1}}});
    ReadTo("UICriticalSituation");
    // The oilskins are owned but not worn, and owning them is not enough: going on leads to a
    // warning that can be left again.
    Tap("UICriticalSituation.OnBtnContinue");
    Tap("UICriticalSituation.OnBtnGoBack");

    Tap("UICriticalSituation.OnBtnGoWardrobe");
    // While the wardrobe is open, the story's own buttons must be out of reach.
    EXPECT_FALSE(CanTap("UIStoryOption.OnTouchAuto"));
    Wait(1);
    Admire("wardrobe");
    Tap("UIWardrobeSlot.OnBtnEquip", "Oilskins");
    Tap("UIAsset.OnTouchExit");
    Tap("UICriticalSituation.OnBtnContinue");
    EXPECT_FALSE(IsShown("UICriticalSituation"));
    ReadToEnd();
    EXPECT_THAT(Saved().CRITICAL_LIST, ElementsAre(kFirstCritical));
    EXPECT_THAT(Achievements(), Contains("first_storm"));
}

TEST_F(ChoiceTest, TheWrongClothesFinishTheStormAsAPlainEpisode) {
    Play(kFirstCritical);
    ReadTo("UICriticalSituation");
    Tap("UICriticalSituation.OnBtnContinue");
    Tap("UICriticalSituation.OnBtnIgnoreAndContinue");
    // Ignoring the warning jumps to the FAIL_INDEX of check 1. The episode is then finished and
    // counted, but earns neither the storm entry nor its achievement.
    EXPECT_EQ(Story().GetCurrentScriptIndex(), EpisodeCatalogue::Instance().GetCriticalSelectData(1)->FAIL_INDEX);
    ReadToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kFirstCritical);
    EXPECT_THAT(Saved().CRITICAL_LIST, IsEmpty());
    EXPECT_THAT(Achievements(), testing::Not(Contains("first_storm")));
}

} // namespace
} // namespace Testing
