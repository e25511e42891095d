/*
 * Runs the game with the SDK's sample scene in front of it. The tests tap the sample's login and
 * page buttons, send the activity's answers by hand, and compare the full, ordered list of
 * messages that came out. The login test then goes on to the title, while the others stay on the
 * sample pages.
 */
#include "engine/scene/Scene.h"
#include "sdk/GameSetting.h"
#include "sdk/sample/FirstIn.h"
#include "sdk/sample/PayPanel.h"
#include "support/StandInActivity.h"
#include "support/WholeGameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;

/// A build that puts the SDK's sample scene before the game.
class SdkSampleTest : public Testing::WholeGameTest {
protected:
    void SetUp() override {
        // The scene list is changed before Open, and the sample takes index 0, the index that the
        // login test loads again.
        Game().scenes.insert(Game().scenes.begin(), "Prefabs/UI/Scenes/SdkSample");
        Open();
        GameSetting::Instance().appChannelType = GameSetting::ChannelType::Android;
        RunFrames(2);
    }

    Testing::StandInActivity& m_Activity = Platform().UseStandIn<Testing::StandInActivity>();
};

TEST_F(SdkSampleTest, TheGameStartsAfterTheLogin) {
    const auto first = ZovSDK::FirstIn::Instance();
    Engine::App().LoadScene(0); // The second FirstIn must give way, and ask for no second splash.
    RunFrames(2);
    Tap("IvroLogin.Login");
    // With no answer from the activity, waiting alone must not get past the login.
    Wait(5);
    EXPECT_TRUE(CanTap("IvroLogin.Login"));

    m_Activity.Send(2, "");
    RunFrames(2);
    // The list is exact and in order, so a second message 11 from the reloaded scene would fail
    // here.
    EXPECT_THAT(m_Activity.received,
                ElementsAre(Key(11), Key(1), Pair(39, HasSubstr(R"({"dataType":2,"roleID":"角色_ID")"))));
    ReachTitle();
    // The first instance must outlive both the reload of its scene and the change to the game.
    EXPECT_TRUE(first);
}

TEST_F(SdkSampleTest, TabsChangeThePageAndOnlyWhatSucceededIsDelivered) {
    Tap("BtnPage.OnClickBtn", "Payments");
    EXPECT_TRUE(Sees("Coin1 and Coin5"));
    EXPECT_FALSE(CanTap("IvroLogin.Login"));

    m_Activity.Send(5, R"({"payResult": 0, "productId": "Coin5", "orderId": "A7"})");
    m_Activity.Send(5, R"({"payResult": 1, "productId": "Coin1", "orderId": "B8"})");
    m_Activity.Send(6, R"({"propNumber": 3, "propType": "golds", "msg": "success"})");
    m_Activity.Send(6, R"({"propNumber": 40, "propType": "golds", "msg": "used"})");
    RunFrames(1);
    // Order B8, with payResult 1, and the gift marked "used" must add nothing. The gift's 40 coins
    // alone would exceed 13.
    EXPECT_EQ(Engine::App().GetScene().FindComponent<ZovSDK::PayPanel>()->CoinCount(), 13);
    // Only A7, the order with payResult 0, is reported back.
    EXPECT_THAT(m_Activity.received, ElementsAre(Key(11), Pair(7, "A7")));
}

// The scene comes before the game's text tables, so it reads in English whatever the device's language.
TEST_F(SdkSampleTest, BothPagesFitTheirTexts) {
    for (const int page : {0, 1}) {
        Tap("BtnPage.OnClickBtn", page);
        EXPECT_THAT(Look().flaws, testing::IsEmpty()) << page;
        Shot(fmt::format("sdk-sample-{}", page));
    }
}

} // namespace
