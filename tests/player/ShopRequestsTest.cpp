/*
 * Covers purchases, restores, the mailbox, account requests and the purchase ledger. Most tests
 * are tables handed to Check, which signs in afresh for each row and compares the stored record
 * and the calls heard. The last three drive the player, the network and the ledger directly,
 * because they depend on several sign-ins, on passing days or on state kept outside the save.
 * Prices and terms are read from the game's tables, so a change of those values does not break the
 * expectations.
 */
#include "RequestCase.h"

#include "player/IAPManager.h"
#include "player/PurchaseCounters.h"

namespace Testing {
namespace {

using Net = NetworkManager;
using Done = const Action&;

constexpr int kRemoveAds = Constants::kITEM_REMOVE_AD;
constexpr int kDailyProduct = 1080;

// An end of 0 means that the mail does not expire: the cleaning case below keeps such a mail and
// drops the one that ended at kNow - 1.
MAIL_DATA Mail(std::int64_t id, std::int64_t end = 0) {
    return {{.MAIL_ID = id, .EDDT = end}};
}

TEST_F(RequestTest, Purchases) {
    ExpectLog("No row sells the product");
    ExpectLog("names no item");
    const int boxPrice = Tables().GetPidShopData("1072").value().PRICE;
    // The row is captured by value, so the returned request does not depend on how long the
    // argument lives. The mail that ReqPurchase hands back is granted at once, as a caller in the
    // game would have to do.
    const auto buyAndGrant = [](const SHOP_DATA& row) {
        return [row](Net& net, Done) {
            net.ReqPurchase([&net](MAIL_DATA mail) { net.GrantRewardDirectly(std::move(mail)); }, "1", row, "receipt");
        };
    };
    Check({
        {"without a receipt a row costs its rubies",
         [](Net& net, Done) { net.OnPurchase("1072", "", kNow, {}); },
         [&](GAME_DATA& r) {
             // An empty receipt makes the purchase a ruby one: the price leaves ITEMS and is added
             // to USED_ITEMS. The next case buys the same product with a receipt, and the rubies
             // stay as they are.
             Pay(r, kRuby, boxPrice);
             Gain(r, {{9111, 1}});
         },
         {"rubies for store_item", "bought 7072"}},
        {"with one it costs none",
         [](Net& net, Done done) { net.OnPurchase("1072", "receipt", kNow, done); },
         [](GAME_DATA& r) { Gain(r, {{9111, 1}}); },
         {"done", "bought 7072"}},
        {"no more advertisements",
         [](Net& net, Done) { net.OnPurchase("1050", "receipt", kNow, {}); },
         [](GAME_DATA& r) { Gain(r, {{kRemoveAds, 1}}); },
         {"bought 7050", "ads off"}},
        {"unknown products change nothing",
         [](Net& net, Done done) {
             // A number that no row has, a zero and a text that is no number. The empty list of
             // calls heard shows that the callback does not run for any of them.
             net.OnPurchase("404", "", kNow, done);
             net.OnPurchase("0", "", kNow, done);
             net.ReqPurchaseDLC("tale", "", done);
         }},
        {"a bought card enters the collection, and an owned one keeps its level",
         buyAndGrant({.ITEM = {{4101, 1}, {4102, 1}, {kHint, 1}}}),
         [](GAME_DATA& r) {
             // Card 4102 is new and is added to the collection. The usual player already has 4101
             // at level 2, so only its count in ITEMS rises and the card itself stays as it was.
             r.CARD.CARD_INFO.push_back(NewCard(4102));
             Gain(r, {{4101, 1}, {4102, 1}, {kHint, 1}});
         }},
        {"a DLC story",
         [](Net& net, Done done) { net.ReqPurchaseDLC("8601", "receipt", done); },
         [](GAME_DATA& r) { Gain(r, {{8601, 1}}); },
         {"done"}},
        {"unlocks",
         [](Net& net, Done) {
             // Together 500 and 400 make one payment of 900, which leaves 100 rubies.
             // UNLOCK_CHAPTER_INDEX is expected to stay at 2: the request only charges for the
             // chapter.
             net.UnlockChapterWithRuby(3, 500);
             net.UnlockDlcWithRuby(400);
         },
         [](GAME_DATA& r) { Pay(r, kRuby, 900); }},
        {"a restore adds up the same item and skips what it does not know",
         [](Net& net, Done done) { net.ReqRestore({{"1073", "a"}, {"404", "b"}, {"1074", "c"}}, done); },
         [](GAME_DATA& r) { Gain(r, {{9110, 11}}); },
         {"done"}},
        {"single restores",
         [](Net& net, Done) {
             // Neither request takes a receipt or a callback; each simply adds one of its item.
             net.ReqRestorePurchaseForRemoveAds();
             net.ReqRestorePurchaseForClothes({.ITEM_CODE = 3101});
         },
         [](GAME_DATA& r) { Gain(r, {{kRemoveAds, 1}, {3101, 1}}); },
         {"ads off"}},
    });
}

TEST_F(RequestTest, Mailbox) {
    // The first mail does not expire and the second already has, which lets the cleaning case
    // expect just the last one to go.
    const auto twoMails = [](GAME_DATA& r) { r.MAIL = {Mail(1), Mail(2, kNow - 1)}; };
    Check({
        {"opening a copy marks the mail itself",
         [](Net& net, Done done) {
             // The request gets an object outside the mailbox, so the stored mail can only be
             // marked if it is looked up by its MAIL_ID.
             MAIL_DATA copy = Mail(1);
             net.ReqOpenMail(copy, done);
         },
         [](GAME_DATA& r) { r.MAIL[0].OPEN_DT = kNow; },
         {"done"},
         twoMails},
        {"each reward is judged alone",
         [](Net& net, Done done) { net.ReqObtainMail(Mail(1), {{kRuby, 10}, {404, 1}, {4101, 1}, {4202, 1}}, done); },
         [](GAME_DATA& r) {
             // Of the four rewards only 4202 becomes a new card. The owned 4101 and the unknown
             // 404 just add to ITEMS, and neither keeps the others from being granted.
             r.CARD.CARD_INFO.push_back(NewCard(4202));
             Gain(r, {{kRuby, 10}, {404, 1}, {4101, 1}, {4202, 1}});
         },
         {"ObtainMail", "done"}},
        {"removing the list's own element",
         [](Net& net, Done) { net.ReqRemoveMail(Player().UserData().MAIL[0]); },
         [](GAME_DATA& r) { r.MAIL.erase(r.MAIL.begin()); },
         {},
         twoMails},
        {"cleaning",
         [](Net& net, Done) { net.ReqCleanMail([] { Player().CleanMail(); }); },
         [](GAME_DATA& r) { r.MAIL.pop_back(); },
         {},
         twoMails},
        {"with nothing to do, nothing is saved",
         [](Net& net, Done done) {
             // Written to memory only. If any request below saved, this name would reach the store
             // and differ from the expected "Wren".
             Player().UserData().NICK = "unsaved";
             // Already opened, so opening it again has nothing to mark, yet the callback still
             // runs.
             MAIL_DATA opened{{.OPEN_DT = 1}};
             net.ReqOpenMail(opened, done);
             net.ReqCleanMail(done);
             net.ReqUpdatePushToken("");
         },
         {},
         {"done", "done"}},
    });
}

TEST_F(RequestTest, Account) {
    Check({
        {"a push token", [](Net& net, Done) { net.ReqUpdatePushToken("token"); },
         [](GAME_DATA& r) { r.PUSH_TOKEN = "token"; }},
        {"an advertising id",
         [](Net& net, Done done) { net.ReqAdvertisingId("id", done); },
         [](GAME_DATA& r) { r.ADID = "id"; },
         {"done"}},
        {"a review", [](Net& net, Done) { net.ReqRegistReview([] { Player().UserData().IS_REVIEW = true; }); },
         [](GAME_DATA& r) { r.IS_REVIEW = true; }},
        {"a cancelled ban grants nothing",
         [](Net& net, Done) { net.ReqCancleBan({777}); },
         [](GAME_DATA& r) { r.IS_BAN = false; },
         {},
         [](GAME_DATA& r) { r.IS_BAN = true; }},
        {"the cheat",
         [](Net& net, Done done) { net.ReqCheat(done); },
         [](GAME_DATA& r) {
             // These are added to what the player owns: gift 2000 goes from 2 to 50002.
             for (int gift = 2000; gift <= 2006; ++gift)
                 Gain(r, {{gift, 50000}});
             for (int piece = 9000; piece <= 9023; ++piece)
                 Gain(r, {{piece, 1}});
             Gain(r, {{kRuby, 50000}, {kTicket, 50000}, {kHint, 50000}, {kRemoveAds, 1}});
             // Item 101 is filled up to 500 and not increased by it: the usual player has 40, so
             // 460 are missing, while the other four start from nothing.
             Gain(r, {{101, 460}, {102, 500}, {103, 500}, {104, 500}, {105, 500}});
         },
         {"done"}},
    });
}

TEST_F(PlayerTest, DroppingTheAccountLeavesNoTraceButTheSettings) {
    SignInAs({.ITEMS = {{kRuby, 9}}, .NICK = "Wren"});
    Player().GetConfigData().VOLUME_BGM = 0.25F;
    Player().SaveConfigData();
    PurchaseCounters::Raise(7061);

    Network().DropAccount([this] { Hear("done"); });

    // The backup must be emptied as well, or the next load could bring the dropped account back
    // from it.
    for (const char* key : {"GAME_DATA", "GAME_DATA_BAK"}) {
        EXPECT_EQ(StoredSave(Store(), key).NICK, "") << key;
        EXPECT_TRUE(StoredSave(Store(), key).ITEMS.empty()) << key;
    }
    EXPECT_EQ(PurchaseCounters::Get(7061), 0);
    // An exact comparison works because 0.25 has an exact binary form and survives the way through
    // the store.
    EXPECT_EQ(StoredSettings(Store()).VOLUME_BGM, 0.25F);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("done"));
}

TEST_F(PlayerTest, ADailyRewardTermBeginsTheNextDayAndOutlastsTheLedger) {
    SignInAs({});
    const int days = Tables().GetPidShopData("1080").value().UNTIL_DAYS;
    IAPManager& ledger = IAPManager::Instance();
    ledger.ReqPurchase(kDailyProduct);
    EXPECT_EQ(ledger.GetPurchasedCount(), 0) << "nobody listens yet";

    // Listening twice must not register twice, or the single purchase below would grant its item
    // 5201 two times.
    Network().ListenToPurchases();
    Network().ListenToPurchases();
    ledger.ReqPurchase(kDailyProduct);
    EXPECT_EQ(ledger.GetPurchasedCount(kDailyProduct), 1);
    EXPECT_EQ(CountOf(Stored().ITEMS, 5201), 1);
    EXPECT_EQ(Player().GetRemainDailyRewardDays(kDailyProduct), 0);
    Network().ReqSignIn(kLOGIN_TYPE::Guest);
    EXPECT_EQ(Player().GetRemainDailyRewardDays(kDailyProduct), 0) << "nor after a restart on the day of purchase";

    // The day of purchase does not count, so the full term shows on the day after and has run out
    // once that many more days have passed.
    PassDays(1);
    EXPECT_EQ(Player().GetRemainDailyRewardDays(kDailyProduct), days);
    Network().ReqSignIn(kLOGIN_TYPE::Guest);
    // This sign-in leaves the ledger empty, and the unchanged number of days shows that the term
    // does not depend on it.
    EXPECT_EQ(ledger.GetPurchasedCount(), 0);
    EXPECT_EQ(Player().GetRemainDailyRewardDays(kDailyProduct), days);
    EXPECT_EQ(Player().GetRemainDailyRewardDays(1072), 0);
    PassDays(days);
    EXPECT_EQ(Player().GetRemainDailyRewardDays(kDailyProduct), 0);
}

TEST_F(PlayerTest, TheLedgerKeepsLimits) {
    IAPManager& ledger = IAPManager::Instance();
    // Of four receipts the second repeats the id "a" and is dropped. That leaves three purchases
    // of product 7, one from yesterday and two from today.
    ledger.AddReceipt("7", {{kNow - GameTime::kDay, "a"}, {kNow, "a"}, {kNow, ""}, {kNow, ""}});
    ASSERT_EQ(ledger.GetPurchasedCount(7), 3) << "only a repeated, non-empty id is dropped";

    const struct {
        int product, most, mostADay;
        bool isValid;
    } cases[] = {{7, 0, 0, true}, {7, 3, 0, false}, {7, 4, 0, true}, {7, 0, 2, false},
                 {7, 0, 3, true}, {7, 4, 1, true},  {8, 1, 1, true}};
    // A limit of 0 means none. With three purchases a total limit of 3 is used up and 4 is not;
    // with two today a daily limit of 2 is used up and 3 is not. When a total limit is given the
    // daily one is not applied: 4 and 1 still allow a purchase.
    for (const auto& test : cases) {
        EXPECT_EQ(ledger.IsValidProduct(test.product, test.most, test.mostADay, kNow), test.isValid)
            << test.product << " " << test.most << " " << test.mostADay;
    }
}

} // namespace
} // namespace Testing
