/*
 * Plays the reward and affection screens inside the whole game, from entering the lobby to the
 * saved counts. Each test pushes a screen, fills it through UpdateUI, taps its handlers by name
 * and lets game time pass, then compares labels, save data or callbacks. Expected amounts are
 * worked out from the game's own tables, so they follow the data.
 */
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "rewards/UIHallwayReward.h"
#include "rewards/UIPreferenceDegreeEffect.h"
#include "story/StoryManager.h"
#include "support/StandInSdk.h"
#include "support/WholeGameTest.h"

namespace {

using Constants::kITEM_RUBY;
using RewardScreensTest = Testing::WholeGameTest;

TEST_F(RewardScreensTest, AListIsShownOneItemAConfirmAndIgnoresBack) {
    EnterLobby();
    GameManager::Instance().PushAndGet<UIHallwayReward>()->UpdateUI({{kITEM_RUBY, 30}, {9000, 1}, {9110, 2}});
    for (const int code : {kITEM_RUBY, 9000, 9110}) {
        // Back comes before the wait and must neither close the screen nor skip the item, or the
        // text looked for below would belong to the next one.
        Back();
        Wait(0.4);
        EXPECT_TRUE(Sees("[" + BundleText(code) + "x"));
        Shot(Format("reward-{0}", code));
        Tap("UIHallwayReward.OnTouchConfirm");
    }
    EXPECT_FALSE(IsShown("UIHallwayReward"));
}

TEST_F(RewardScreensTest, TheVideoOfferPaysFivefoldAndTheTopBarShowsTheDifference) {
    EnterLobby({.ITEMS = {{kITEM_RUBY, 20}}});
    const int bonus = 5 * TableManager::Instance().GetValue(Constants::kIVALUE_EPISODE_REWARD);
    GameManager::Instance().PushAndGet<UIHallwayReward>()->UpdateUI(kITEM_RUBY, 1, true);
    Wait(0.4);
    Shot("reward-video");
    Tap("UIHallwayReward.OnTouchAd");
    WaitForClose("UIHallwayReward");

    EXPECT_EQ(SavedCount(kITEM_RUBY), 20 + bonus);
    // With 20 rubies at the start, the bar shows the new total and, beside it, the amount gained.
    // The second label is gone again once the waits of 0.4 and 2 seconds are over.
    EXPECT_THAT(Look().labels, testing::IsSupersetOf({std::to_string(20 + bonus), std::to_string(bonus)}));
    Wait(0.4);
    Shot("top-bar");
    Wait(2);
    EXPECT_THAT(Look().labels, testing::Not(testing::Contains(std::to_string(bonus))));
}

TEST_F(RewardScreensTest, ALateVideoPaysOnceAndLeavesTheNextRewardOpen) {
    EnterLobby();
    // With Waits the video gives no answer until Reward is called below, which leaves time to tap
    // again and to close the screen.
    auto& sdk = Testing::StandInSdk::Install(Testing::StandInSdk::Video::Waits);
    GameManager::Instance().PushAndGet<UIHallwayReward>()->UpdateUI(kITEM_RUBY, 1, true);
    Tap("UIHallwayReward.OnTouchAd");
    Tap("UIHallwayReward.OnTouchAd");
    Tap("UIHallwayReward.OnTouchConfirm");

    // The second screen is of the same type as the one that asked for the video, so the late
    // answer must pay without closing whichever UIHallwayReward is on top.
    GameManager::Instance().PushAndGet<UIHallwayReward>()->UpdateUI(Constants::kITEM_HINT, 1);
    sdk.Reward();
    RunFrames(2);
    EXPECT_EQ(SavedCount(kITEM_RUBY), 5 * TableManager::Instance().GetValue(Constants::kIVALUE_EPISODE_REWARD));
    EXPECT_TRUE(IsShown("UIHallwayReward"));
}

TEST_F(RewardScreensTest, TheGaugeRisesToTheSavedAndUnsavedAffectionAndThenCallsBackOnce) {
    EnterLobby({.ITEMS = {{CHAR_101, 30}}});
    const float ceiling = static_cast<float>(
        StoryManager::GetDirectionSeqData(StoryManager::GetEndingIndex(CHAR_101, kEPISODE_TYPE::Ending))->ENDING_VALUE);
    int closed = 0;
    auto* effect = GameManager::Instance().PushAndGet<UIPreferenceDegreeEffect>();
    // The gauge ends at saved plus unsaved affection, 30 + 35 = 65, and starts 20 lower, at 45.
    // Both are shares of the ending's ENDING_VALUE.
    effect->UpdateUI(CHAR_101, 20, [&] { ++closed; }, 35);
    const Sprite& gauge = *effect->Object().Find("Character/Gauge/Fill")->GetComponent<Sprite>();
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 45 / ceiling);
    Wait(0.8);
    EXPECT_FLOAT_EQ(gauge.FillAmount(), 65 / ceiling);
    Shot("affection");
    WaitForClose("UIPreferenceDegreeEffect");

    effect = GameManager::Instance().PushAndGet<UIPreferenceDegreeEffect>();
    // Character 0 hides the character part, yet the callback must still run. The total of 2 below
    // means one call for each screen.
    effect->UpdateUI(0, 3, [&] { ++closed; });
    EXPECT_FALSE(effect->Object().Find("Character")->IsActiveSelf());
    WaitForClose("UIPreferenceDegreeEffect");
    EXPECT_EQ(closed, 2);
}

} // namespace
