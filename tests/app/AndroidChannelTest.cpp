/*
 * Plays the whole game while the test answers as the publisher's activity. Each test taps through
 * to a screen, checks which numbered message the game sent out, sends a numbered answer back and
 * then looks at the toast, the save or the time scale. The activity's record of received messages
 * and the game's save are the two places where results are read.
 */
#include "engine/runtime/Time.h"
#include "player/TableManager.h"
#include "rewards/UIHallwayReward.h"
#include "sdk/GameSetting.h"
#include "support/StandInActivity.h"
#include "support/StoryReader.h"
#include "support/WholeGameTest.h"

namespace {

using Constants::kITEM_RUBY;
using testing::Contains;
using testing::Pair;

/// The whole game on the Android channel, with the test in the place of the publisher's activity.
class AndroidChannelTest : public Testing::WholeGameTest {
protected:
    // The channel is set after Open and before a test enters the lobby or the title, so those
    // steps already run as Android.
    void SetUp() override {
        Open();
        GameSetting::Instance().appChannelType = GameSetting::ChannelType::Android;
        m_Activity.results = {{"getVideoFlag", true}};
    }

    // The short wait lets the game act on the message before the test looks at the result.
    void Answer(int type, const std::string& msg) {
        m_Activity.Send(type, msg);
        Wait(0.3);
    }

    Testing::StandInActivity& m_Activity = Platform().UseStandIn<Testing::StandInActivity>();
};

TEST_F(AndroidChannelTest, OnlyACleanNicknameIsKept) {
    EnterLobby();
    Wait(1);
    Tap("UILobby.OnTouchEpisode");
    WaitFor("UIBackground");
    ASSERT_TRUE(Testing::StoryReader(Driver()).ReadTo("UIInputNickName"));
    Wait(1);
    Type("Wren");

    // The answer holds two flags joined by an underscore. A false first flag means that the check
    // itself failed, a false second one that the name was refused; neither may save the name.
    for (const auto& [answer, toast] :
         {std::pair{"false_true", "The name could not be checked"}, {"true_false", "That name is not allowed"}}) {
        Tap("UIInputNickName.OnTouchConfirm");
        Answer(13, answer);
        EXPECT_TRUE(Sees(toast));
        EXPECT_NE(Saved().NICK, "Wren");
    }
    Tap("UIInputNickName.OnTouchConfirm");
    Answer(13, "true_true");
    EXPECT_FALSE(IsShown("UIInputNickName"));
    EXPECT_EQ(Saved().NICK, "Wren");
    // Each confirm asks again: two refused attempts and the accepted one make three messages with
    // the same name.
    EXPECT_THAT(m_Activity.received, Contains(Pair(30, "Wren")).Times(3));
}

TEST_F(AndroidChannelTest, AVideoPausesTheGameAndPaysOnceItHasBeenWatched) {
    EnterLobby({.ITEMS = {{kITEM_RUBY, 20}}});
    GameManager::Instance().PushAndGet<UIHallwayReward>()->UpdateUI(kITEM_RUBY, 1, true);
    Wait(0.4); // The buttons slide in.
    Tap("UIHallwayReward.OnTouchAd");
    EXPECT_THAT(m_Activity.received, Contains(Pair(5, "")));

    // After this status the game must stand still, however long the video takes, and the rubies
    // must stay at 20.
    Answer(14, R"({"adType": 4, "adStatus": 504})");
    Wait(100);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(SavedCount(kITEM_RUBY), 20);

    Answer(14, R"({"adType": 4, "adStatus": 507})");
    Answer(7, "1");
    // The repeated message must not pay again. If the table value were 2, the count below would be
    // 20 + 5 * 2 = 30, and a second payment would make it 40.
    Answer(7, "1");
    WaitForClose("UIHallwayReward");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(SavedCount(kITEM_RUBY), 20 + 5 * TableManager::Instance().GetValue(Constants::kIVALUE_EPISODE_REWARD));
}

TEST_F(AndroidChannelTest, AGiftCodeIsGrantedAndSaved) {
    // The save goes into the store before the title is reached, so the game starts out with 20
    // rubies.
    Testing::PrepareSave(Store(), {.ITEMS = {{kITEM_RUBY, 20}}});
    ReachTitle();
    Tap("UITitle.OnTouchConfig");
    Tap("UIConfig.OnTouchIvroGiftButton");
    Type("TIDE42");
    Tap("IvroUIGiftPanel.OnTouchIvroCode");
    EXPECT_THAT(m_Activity.received, Contains(Pair(6, "TIDE42")));

    // The gift adds its propNumber to what the player has: 20 + 50 = 70.
    Answer(6, R"({"propNumber": 50, "propType": "qtvkzs", "msg": "success"})");
    EXPECT_TRUE(Sees("兑换成功"));
    EXPECT_EQ(SavedCount(kITEM_RUBY), 70);
}

} // namespace
