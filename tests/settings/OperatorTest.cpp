/*
 * Checks what a redeemed gift code grants, with the test playing the publisher's side. SetUp sends
 * one code through the gift panel to GiftDesk, which keeps it and stays silent. Each redeeming
 * test then calls Answer, which enters the game through the same OnRedeemResult callback that a
 * real SDK would use, and compares saved item counts before and after. The last test covers the
 * login instead.
 */
#include "SettingsTest.h"
#include "services/ads/AppLovinManager.h"
#include "support/StandInSdk.h"

namespace {

using namespace Constants;

/// Keeps the codes, and leaves the answer to the test.
struct GiftDesk : Testing::StandInSdk {
    void Gift(const std::string& code) override { codes.push_back(code); }

    std::vector<std::string> codes;
};

class OperatorTest : public SettingsTest {
protected:
    // The desk is installed after the game has opened but before the code is typed, since it must
    // be in place when the panel sends it. Every test starts with the panel open and TIDE42
    // unanswered.
    void SetUp() override {
        Open();
        ZovSDKManager::Instance().UseInterface(std::make_unique<GiftDesk>());
        EnterLobby();
        Tap("UIAsset.OnTouchConfig");
        Tap("UIConfig.OnTouchIvroGiftButton");
        Type("TIDE42");
        Tap("IvroUIGiftPanel.OnTouchIvroCode");
    }

    // The manager owns the desk, so it is looked up at each use. The cast throws if another
    // interface has taken its place.
    static GiftDesk& Desk() { return dynamic_cast<GiftDesk&>(ZovSDKManager::Instance().Interface()); }
    static void Answer(const char* message, const char* type, int count) {
        Desk().OnRedeemResult(count, type, message, "");
    }
};

TEST_F(OperatorTest, EachTypeGrantsItsItemAndSaves) {
    EXPECT_THAT(Desk().codes, testing::ElementsAre("TIDE42"));
    // Both result texts begin with these two characters, so neither may show before an answer has
    // come.
    EXPECT_FALSE(Sees("兑换"));
    // Each row holds the type, the count in the answer, the item and the amount expected. The ad
    // removal is granted once whatever the count, so 7 and 0 both add 1.
    for (const auto& [type, count, item, granted] : {std::tuple{"qtvkzs", 50, kITEM_RUBY, 50},
                                                     {"qtvkts", 3, kITEM_HINT, 3},
                                                     {"qtvkpq", 2, kITEM_TICKET, 2},
                                                     {"qtvkqklb", 4, kITEM_GIFT_ALL_1, 4},
                                                     {"qtvkdjsp", 5, kITEM_GIFT_ALL_2, 5},
                                                     {"qtvkmgg", 7, kITEM_REMOVE_AD, 1},
                                                     {"qtvkmgg", 0, kITEM_REMOVE_AD, 1}}) {
        const int before = SavedCount(item);
        Answer("success", type, count);
        EXPECT_EQ(SavedCount(item), before + granted) << type;
    }
    EXPECT_TRUE(Sees("兑换成功"));
    EXPECT_TRUE(AppLovinManager::Instance().AdsIgnore());
}

TEST_F(OperatorTest, ARefusalAnUnknownTypeOrNoCountGrantsNothingAndSaysSo) {
    for (const auto& [message, type, count] : {std::tuple{"failed", "qtvkzs", 50},
                                               {"success", "qtvk", 5},
                                               {"success", "qtvkzs", 0},
                                               {"success", "qtvkzs", -5}}) {
        SCOPED_TRACE(Format("{0} {1} {2}", message, type, count));
        // A success comes first, so that the failure text seen below belongs to this row and is
        // not left over from the previous one. The count is taken after these 10 rubies.
        Answer("success", "qtvkzs", 10);
        const int before = SavedCount(kITEM_RUBY);
        Answer(message, type, count);
        EXPECT_TRUE(Sees("兑换失败"));
        EXPECT_EQ(SavedCount(kITEM_RUBY), before);
    }
}

TEST_F(OperatorTest, AnAnswerAfterThePanelHasClosedIsStillGranted) {
    Back();
    EXPECT_FALSE(IsShown("IvroUIGiftPanel"));
    const int before = SavedCount(kITEM_RUBY);
    Answer("success", "qtvkzs", 50);
    EXPECT_EQ(SavedCount(kITEM_RUBY), before + 50);
    // Leaves the settings for the lobby, where the balance on the screen must also include the 50.
    Back();
    Wait(2);
    EXPECT_THAT(Look().labels, testing::Contains(std::to_string(before + 50)));
}

TEST_F(OperatorTest, ATemplatesButtonCanStartThePublishersLogin) {
    ZovSDKManager::Instance().LogOut();
    ASSERT_FALSE(ZovSDKManager::Instance().IsLogin);
    // Builds a button from a template whose OnClick names the IvroLogin component beside it.
    // Tapping it must reach the SDK manager, which the assertion above has shown to be logged out.
    Build(R"({"Panel": {"Depth": 200}, "IvroLogin": {}, "Button": {"Size": [80, 80], "OnClick": "IvroLogin.Login"}})");
    Tap("IvroLogin.Login");
    EXPECT_TRUE(ZovSDKManager::Instance().IsLogin);
}

} // namespace
