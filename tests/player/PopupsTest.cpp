/*
 * Checks when the player data and network code open a popup and what its buttons lead to. The
 * fixture opens the busy indicator and the popup screen, notes requests to restart and signs in
 * with 10 rubies.
 */
#include "PlayerTest.h"

#include "framework/core/GameEvents.h"
#include "framework/ui/UINetworkProgress.h"
#include "framework/ui/UIPopup.h"

namespace Testing {
namespace {

class PlayerPopupTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        GameManager::Instance().Push<UINetworkProgress>({}, &App().GetScene().Root());
        GameManager::Instance().Push<UIPopup>({}, &App().GetScene().Root());
        m_Restarts = GameEvents::Instance().OnRestartRequested.Subscribe([this] { Hear("restart"); });
        SignInAs({.ITEMS = {{kRuby, 10}}});
    }

private:
    Subscription m_Restarts;
};

TEST_F(PlayerPopupTest, TheRubyShopIsOfferedOnlyWhenRubiesAreShort) {
    // A price equal to the 10 rubies in hand is affordable. At 11 the answer is no either way, and
    // the second argument decides whether the shop is offered.
    EXPECT_TRUE(Player().HasRuby(10, true));
    EXPECT_FALSE(Player().HasRuby(11, false));
    EXPECT_THAT(Look().screens, testing::IsEmpty()) << "nor does signing in leave the busy indicator up";
    EXPECT_FALSE(Player().HasRuby(11, true));
    EXPECT_TRUE(IsShown("UIPopup"));
}

TEST_F(PlayerPopupTest, AReplysErrorCodeChoosesThePopup) {
    for (const char* reply : {"", "{}", R"({"ERROR": 0})"})
        EXPECT_FALSE(NetworkManager::IsResultError(reply)) << reply;

    EXPECT_TRUE(NetworkManager::IsResultError(R"({"ERROR": 1000})"));
    // For code 1000, going back already restarts the game. For a reply that is no JSON, back does
    // nothing and only the confirm button restarts.
    Back();
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("restart"));

    EXPECT_TRUE(NetworkManager::IsResultError("<html>"));
    Back();
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("restart"));
}

TEST_F(PlayerPopupTest, ABanIsSavedAndCannotBeDismissed) {
    Network().ReqBan();
    // Going back must leave the popup up, and the flag must already be in the stored save, so that
    // a new start does not lift it.
    Back();
    EXPECT_TRUE(IsShown("UIPopup"));
    EXPECT_TRUE(Stored().IS_BAN);
}

} // namespace
} // namespace Testing
