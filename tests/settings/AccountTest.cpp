/*
 * Uses the settings screen of a running game to sign out, reset the story, delete the account,
 * enter a restore id and restore purchases. Every test starts in the lobby with the same prepared
 * save and the settings open, then compares what is stored afterwards. Restarts between the checks
 * show whether a change lasts.
 */
#include "SettingsTest.h"
#include "player/DataManager.h"
#include "player/TableManager.h"
#include "settings/UIConfig.h"

namespace {

using namespace Constants;

// Serves both as an item key, whose count of 40 a story reset clears, and as the key of the gifts.
constexpr int kKeeper = 101;

class AccountTest : public SettingsTest {
protected:
    void SetUp() override {
        GAME_DATA save;
        save.NICK = "Wren";
        save.LAST_EPISODE_INDEX = 9;
        save.ITEMS = {{kITEM_RUBY, 700}, {kKeeper, 40}};
        save.GIFTS = {{kKeeper, {kITEM_GIFT_ZA}}};
        EnterLobby(save);
        Tap("UIAsset.OnTouchConfig");
    }

    // The handler must open a popup with the given warning, which is checked before confirming
    // because the confirmation starts the change.
    void Confirm(std::string_view handler, std::string_view warning) {
        Tap(handler);
        EXPECT_TRUE(Sees(warning));
        Tap("UIPopup.OnBtnConfirm");
    }
};

TEST_F(AccountTest, SigningOutAndCancelledErasuresKeepTheSave) {
    for (const char* handler : {"UIConfig.OnTouchReset", "UIConfig.OnTouchDropAccount"}) {
        Tap(handler);
        // Going back leaves the settings as well, so they are opened again for the next handler.
        Back();
        Tap("UIAsset.OnTouchConfig");
    }
    Confirm("UIConfig.OnTouchSignOut", "Your save stays");
    EXPECT_FALSE(SavedSettings().AUTO_LOGIN);
    AwaitRestart();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 9);
    EXPECT_EQ(SavedCount(kKeeper), 40);
}

TEST_F(AccountTest, AStoryResetTakesProgressAffectionAndGiftsButNoItems) {
    // Run right after confirming, again in the lobby and once more after a full restart, so that
    // neither a later save nor a reload can bring the old progress back.
    const auto expectReset = [this] {
        EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kPROL_INDEX);
        EXPECT_EQ(SavedCount(kKeeper), 0);
        EXPECT_TRUE(Saved().GIFTS.empty());
        EXPECT_EQ(SavedCount(kITEM_RUBY), 700);
    };
    Confirm("UIConfig.OnTouchReset", "cannot be undone");
    expectReset();
    AwaitRestart();
    ReturnToLobby();
    expectReset();
    Restart();
    ReachTitle();
    expectReset();
}

TEST_F(AccountTest, DeletionLeavesANewPlayer) {
    Confirm("UIConfig.OnTouchDropAccount", "Your whole save is erased");
    // Deletion sets the index to 0, whereas a story reset sets it to kPROL_INDEX.
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 0);
    EXPECT_FALSE(SavedSettings().AUTO_LOGIN);
    AwaitRestart();
    PassTitle();
    // Past the title a talk box appears, without a return to the lobby first.
    WaitFor("UITalkBox");
    Restart();
    ReachTitle();
    EXPECT_EQ(DataManager::Instance().Ruby(), 0);
    EXPECT_NE(Saved().NICK, "Wren");
}

TEST_F(AccountTest, OnlyAnIdWithOtherCharactersIsRefused) {
    // Blank input and plain letters or digits bring no complaint about characters; a hyphen or a
    // non-Latin letter does.
    for (const auto& [id, isRefused] : {std::pair{"  ", false}, {"aZ09", false}, {"a-9", true}, {"账号", true}}) {
        SCOPED_TRACE(id);
        Tap("UIConfig.OnTouchRestoreKoreanAccount");
        Type(id);
        Tap("UIRestoreAccount.OnTouchRestore");
        EXPECT_EQ(static_cast<bool>(Sees("only the letters")), isRefused);
        Back();
        EXPECT_FALSE(IsShown("UIRestoreAccount"));
        // Gives the message time to go, since one still on screen would be seen in the next case.
        Wait(5);
    }
}

TEST_F(AccountTest, ARestoredPurchaseIsGrantedOnce) {
    const auto& rows = TableManager::Instance().GetShopDatas();
    // The row needs an id to restore by and some rubies, so that the grant shows in the balance.
    const auto row = std::ranges::find_if(rows, [](const SHOP_DATA& candidate) {
        return candidate.AOS_ID != 0 && Testing::CountOf(candidate.ITEM, kITEM_RUBY) > 0;
    });
    ASSERT_NE(row, rows.end());
    const int expected = 700 + Testing::CountOf(row->ITEM, kITEM_RUBY);

    UIConfig& settings = *GameManager::Instance().GetObject<UIConfig>();
    // In the first round the known product is granted and the unknown one ignored, and the closing
    // call with true brings up the toast. The second round repeats the same order, so the balance
    // stays at expected and the toast reports no purchases.
    for (const char* toast : {"have been restored", "no purchases"}) {
        settings.OnRestore(false, std::to_string(row->AOS_ID), "order");
        settings.OnRestore(false, "unknown", "another order");
        settings.OnRestore(true, "", "");
        RunFrames(10);
        EXPECT_TRUE(Sees(toast));
        EXPECT_EQ(SavedCount(kITEM_RUBY), expected);
    }
}

} // namespace
