/*
 * Tests the mailbox from the list to the taking of rewards. OpenMailbox writes the mails and any
 * owned items into the save before the game enters the lobby, then taps the mailbox open. Read
 * picks a mail by its title, and one button serves both to take its rewards and to throw it away,
 * told apart by its text. Results are read from the save, so a reward counts when it is stored and
 * not when it is shown.
 */
#include "framework/Screen.h"
#include "player/GameTime.h"
#include "player/TableManager.h"
#include "support/WholeGameTest.h"

namespace {

using namespace Constants;

constexpr std::string_view kButton = "UIMailPopup.OnBtnConfirm";

class MailTest : public Testing::WholeGameTest {
protected:
    // Dates stay at their defaults, so such a mail doesn't expire, and without rewards it can be
    // thrown away at once.
    static MAIL_DATA Mail(int id, std::string title, std::vector<ITEM_DATA> rewards = {}) {
        MAIL_DATA mail;
        mail.MAIL_ID = id;
        mail.TITLE = std::move(title);
        mail.MESSAGE = "Found this on the tideline, between a boot and half an umbrella. Odile says that it is yours, "
                       "and that you are to sign for it.";
        mail.REWARD = std::move(rewards);
        return mail;
    }

    void OpenMailbox(std::vector<MAIL_DATA> mails, std::vector<ITEM_DATA> items = {}) {
        EnterLobby({.ITEMS = std::move(items), .MAIL = std::move(mails)});
        Tap("UILobby.OnTouchMail");
    }
    void Read(std::string_view title) { Tap("UIMailSlot.OnBtnShow", title); }
    // Adds up the saved counts of all codes from the first to the last, both included. It suits
    // random draws, where the sum is known but not the codes.
    int SavedBetween(int firstCode, int lastCode) {
        int count = 0;
        for (int code = firstCode; code <= lastCode; ++code)
            count += SavedCount(code);
        return count;
    }
};

TEST_F(MailTest, ListsTheNewestFirstAndDropsTheExpired) {
    MAIL_DATA expired = Mail(2, "Stale", {{kITEM_RUBY, 5}});
    expired.STDT = 1;
    // Expired by the smallest possible step. Two mails remain in the save, so an expired one is
    // removed and not just hidden.
    expired.EDDT = Now() - 1;
    OpenMailbox({Mail(1, "Older"), expired, Mail(3, "Newer")});
    Wait(0.2);
    Shot("mailbox");
    EXPECT_FALSE(Sees("Stale"));
    EXPECT_EQ(Saved().MAIL.size(), 2);

    // The first row is the newest mail, while the save keeps the given order with "Older" at 0 and
    // "Newer" at 1. Reading it must therefore date entry 1 and leave entry 0 untouched.
    Tap("UIMailSlot.OnBtnShow", 0);
    EXPECT_EQ(Saved().MAIL.at(0).OPEN_DT, 0);
    EXPECT_NE(Saved().MAIL.at(1).OPEN_DT, 0);
    Tap(kButton, "Throw away");
    EXPECT_FALSE(Sees("Newer"));
    EXPECT_FALSE(Sees("Nothing in the post"));
    Read("Older");
    Tap(kButton);
    Shot("mailbox_empty");
    EXPECT_TRUE(Sees("Nothing in the post"));
    EXPECT_THAT(Saved().MAIL, testing::IsEmpty());
}

TEST_F(MailTest, RewardsAreTakenOnce) {
    MAIL_DATA mail = Mail(1, "Parcel", {{kITEM_RUBY, 40}, {kITEM_HINT, 2}});
    mail.STDT = 1;
    // The start of today plus a day and five minutes is five past midnight tomorrow, which fixes
    // the text expected below whatever the hour of the test.
    mail.EDDT = GameTime::StartOfDay(Now()) + GameTime::kDay + 5 * GameTime::kMinute;
    mail.OpenURL = "https://example.com/parcel";
    OpenMailbox({mail});
    Read("Parcel");
    Wait(0.2);
    Shot("mail");
    EXPECT_TRUE(Sees("2027-01-11 00:05:00"));
    // Taking the rewards also opens the mail's link. The mail itself stays, and its button changes
    // to throwing it away.
    Tap(kButton, "Take");
    Shot("mail_taken");
    EXPECT_EQ(SavedCount(kITEM_HINT), 2);
    EXPECT_THAT(Platform().GetDevice().openedLinks, testing::ElementsAre(mail.OpenURL));

    Back();
    Read("Parcel");
    EXPECT_TRUE(CanTap(kButton, "Throw away"));

    // After a restart the mail must still be known as taken. The total of 40 rubies shows that
    // nothing was paid twice.
    Quit();
    ReturnToLobby();
    Tap("UILobby.OnTouchMail");
    Read("Parcel");
    Tap(kButton, "Throw away");
    EXPECT_EQ(SavedCount(kITEM_RUBY), 40);
}

TEST_F(MailTest, EveryBoxIsOpenedAndAnOwnedCostumeIsRefunded) {
    constexpr int kCoat = 3102;
    // The puzzle boxes come in two entries, 2 and 1, and must give 3 pieces together. The coat is
    // already owned, so its price is paid out on top of the 7 rubies.
    OpenMailbox({Mail(1, "Crate",
                      {{kITEM_PUZZLE_RND_BOX, 2},
                       {kITEM_GIFT_RND_BOX, 3},
                       {kITEM_PUZZLE_RND_BOX, 1},
                       {kCoat, 1},
                       {kITEM_RUBY, 7}})},
                {{kCoat, 1}});
    Read("Crate");
    Wait(0.2);
    Shot("mail_crate");
    Tap(kButton);
    EXPECT_EQ(SavedBetween(9000, 9023), 3);
    EXPECT_EQ(SavedBetween(kITEM_GIFT_ZA, kITEM_GIFT_ALL_2), 3);
    EXPECT_EQ(SavedBetween(kITEM_PUZZLE_RND_BOX, kITEM_GIFT_RND_BOX), 0);
    const int price = TableManager::Instance().GetCostumeData(kCoat)->PAY.QTY;
    // A price of 0 would let the next check pass without any refund.
    ASSERT_GT(price, 0);
    EXPECT_EQ(SavedCount(kITEM_RUBY), 7 + price);
    EXPECT_TRUE(IsShown("UIHallwayReward"));
}

TEST_F(MailTest, ASelectBoxWaitsForAChoiceAndGivesOneGift) {
    OpenMailbox({Mail(1, "Choice", {{kITEM_GIFT_SELECT_BOX, 2}, {kITEM_RUBY, 10}})});
    Read("Choice");
    Tap(kButton);
    // Leaving the choice takes nothing: the rubies in the same mail stay unpaid too, and the mail
    // remains untaken.
    Back();
    Wait(1);
    EXPECT_EQ(SavedCount(kITEM_RUBY), 0);
    EXPECT_EQ(Saved().MAIL.at(0).OBTAIN_DT, 0);

    Tap(kButton, "Take");
    Tap("UIMailSelect.OnBtnZF");
    Wait(0.2);
    Shot("mail_select");
    Tap("UIMailSelect.OnBtnSelect");
    RunFrames(2);
    EXPECT_EQ(SavedCount(kITEM_GIFT_ZF), 1);
    // The chosen gift is the only one in the whole range, although the mail holds two select
    // boxes.
    EXPECT_EQ(SavedBetween(kITEM_GIFT_ZA, kITEM_GIFT_ALL_2), 1);
    EXPECT_EQ(SavedCount(kITEM_GIFT_SELECT_BOX), 0);
    EXPECT_EQ(SavedCount(kITEM_RUBY), 10);
}

TEST_F(MailTest, ThePuzzlesRewardReadsInChinese) {
    UseLanguage("ChineseSimplified");
    MAIL_DATA mail;
    // No title is set, so the one read below comes from the mail's type in the current language.
    mail.TYPE = MAIL_DATA::kTypePuzzleReward;
    mail.REWARD = {{kITEM_RUBY, 1000}, {kITEM_TICKET, 3}, {kITEM_GIFT_SELECT_BOX, 1}};
    OpenMailbox({mail});
    Wait(0.2);
    Shot("zh_mailbox");
    Read("拼图完成了");
    Wait(0.2);
    Shot("zh_mail");
    Tap(kButton, "领取");
    Wait(0.2);
    Shot("zh_mail_select");
    EXPECT_TRUE(Sees("选择礼物"));
}

} // namespace
