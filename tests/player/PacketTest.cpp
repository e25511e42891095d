/*
 * Checks what passes between the game and its server: the packet that a request sends, and the way
 * replies are merged into the player's and the server's records. Each test signs in with or parses
 * a small record and then looks at the packet, the record in memory or the stored save. Replies
 * contain wrong types, nulls and unknown keys on purpose, to fix what is skipped and what stops an
 * update.
 */
#include "PlayerTest.h"

#include "player/IAPManager.h"
#include "player/network/UpdatePacket.h"

namespace Testing {
namespace {

TEST_F(PlayerTest, APacketCarriesAbsoluteCountsAndItsLog) {
    SignInAs({.USED_ITEMS = {{kRuby, 7}}, .ITEMS = {{kRuby, 100}, {kHint, 3}}});
    Json packet;
    // The listener keeps the latest packet, so the checks after a request must come before the
    // next request.
    const Subscription listener = Network().OnPacket.Subscribe([&](const Json& sent) { packet = sent; });

    Network().ReqBuyCostume({3101, false, {kRuby, 100}}, {});
    // Counts are totals, not differences: 100 - 100 leaves 0 rubies, and 7 used earlier plus 100
    // gives 107. The log's BEFORE values are those from before the payment.
    EXPECT_EQ(packet, Json::parse(R"({
        "EQUIP_CLOTHES_CODE": 3101, "ITEM_LIST": {"3101": 1, "5001": 0}, "USED_ITEM": {"5001": 107},
        "LOG": {"BEFORE_HINT": 3, "BEFORE_TICKET": 0, "BEFORE_RUBY": 100, "NAME": "BuyCloths", "DT": 1799571600000,
                "TAG": null, "KEY": null, "VALUE": null, "MAIL_ID": null, "GET_ITEM": 3101, "GET_ITEM_QTY": 1,
                "PAY_ITEM": 5001, "PAY_ITEM_QTY": 100}})"));

    // Using 4 hints with 3 in hand sets the flag in the log, and the log names no item as paid.
    Network().ReqUseItem(kHint, 4, {});
    EXPECT_EQ(packet["LOG"]["IS_BAN"], true);
    EXPECT_EQ(packet["LOG"]["PAY_ITEM"], nullptr);

    Network().ReqObtainMail({{.MAIL_ID = kNow}}, {}, {});
    // The mail's id is a number in the record but text in the log.
    EXPECT_EQ(packet["LOG"]["MAIL_ID"], "1799571600000");
    EXPECT_EQ(packet["LOG"]["GET_ITEM"], nullptr);
}

TEST_F(PlayerTest, TheMergeMatchesByTheValueInsideAnEntryAndSkipsWhatIsBroken) {
    ExpectLog("A malformed UserStoryData is skipped");
    SignInAs({.DM = {.CHARACTER = {{.CHAR_CODE = 0}, {.CHAR_CODE = 1, .QTY = 5, .SELECT = {{11, 1}}}}}});

    // The entry under "other" updates character 1 because its CHAR_CODE is 1; the key plays no
    // part. Its null SELECT leaves the earlier choice of 11 in place.
    Player().ParseToDM(Json::parse(R"({
        "TUTORIAL": "77", "AFFECTION": {"1": 9},
        "CHARACTER": {"other": {"CHAR_CODE": 1, "QTY": 7, "SELECT": null}, "2": null, "keyless": {"QTY": 3}},
        "STORY": [{"INDEX": "soon"}, {"INDEX": 4}]})"));

    const UserDMData& chats = Player().UserData().DM;
    EXPECT_EQ(chats.TUTORIAL, 77);
    // The affection is the entry's QTY of 7, not the 9 listed under AFFECTION.
    EXPECT_EQ(Player().GetUserDMAffection(1), 7);
    EXPECT_TRUE(Player().GetIsUserDMSelected(1, 11));
    // Two characters were there and three entries came in, yet just one is added.
    EXPECT_EQ(chats.CHARACTER.size(), 3U);
    EXPECT_EQ(chats.STORY.size(), 1U);
}

TEST_F(PlayerTest, AnOverwriteWithACountThatIsNoNumberChangesNothing) {
    ExpectLog("the count of item 3000");
    SignInAs({.ITEMS = {{kRuby, 5}}});
    // One bad count rejects the whole packet, including the valid 12 rubies and the name, and the
    // callback is not run. The key "name" is no such error: the second try still holds it and
    // succeeds without storing an item for it.
    UpdatePacket packet{{"NICK", "Ash"}, {"ITEM_LIST", {{"name", 1}, {"5001", 12}, {"3000", "many"}}}};

    Network().OnUpdateUserData(packet, [] { ADD_FAILURE() << "the request went on"; });
    EXPECT_EQ(Player().Ruby(), 5);
    EXPECT_EQ(Player().UserData().NICK, "");

    packet["ITEM_LIST"].erase("3000");
    Network().OnUpdateUserData(packet, {});
    EXPECT_EQ(Stored().ITEMS, (std::vector<ITEM_DATA>{{kRuby, 12}}));
    EXPECT_EQ(Stored().NICK, "Ash");
}

TEST_F(PlayerTest, ReadsAServersRecords) {
    ExpectLog("A malformed reply is ignored");
    Player().SetServerData(R"({"DT": 5, "MAIL": {},
        "PLATFORM": {"AOS": {"ESSENTIAL_VERSION": 200, "URL": "u", "VERSION": [{"VERSION_CODE": 140, "URL": "old"},
                                                             {"VERSION_CODE": 141, "BUNDLE_VERSION": 9}]}},
        "NOTICE": {"English": {"n1": {"AOS_URL": "a"}}, "Korean": {"n2": {}}},
        "CUSTOM_BANNER": {"English": {"my_game_1": {"URL": "b"}}}})");
    // A reply that cannot be parsed is logged and leaves the data read before it untouched, as the
    // checks below show.
    Player().SetServerData("[");
    const SERVER_DATA& server = Player().ServerData();
    EXPECT_EQ(server.PLATFORM.URL, "u");
    // The bundle version comes from the entry for version 141, while the URL stays the platform's
    // own.
    EXPECT_EQ(server.PLATFORM.BUNDLE_VERSION, 9);
    EXPECT_TRUE(Player().IsNeedDownloadApp());
    // The Korean notice is dropped. The English one gets its name from the language and its key,
    // and the banner's project is its key without the final number.
    ASSERT_EQ(server.NOTICE.size(), 1U);
    EXPECT_EQ(server.NOTICE[0].APP_EVENT, "English_n1");
    EXPECT_EQ(server.CUSTOM_BANNER.at(0).PROJECT_NAME, "my_game");

    // Here lists arrive as objects with keys. The lookups below show that each part still ends up
    // where the game searches for it.
    Player().SetUserData(R"({"NICK": "Ash", "ITEM_LIST": {"5001": 8}, "GIFTS": {"101": {"0": 2000}},
        "MAIL": {"3": {"MAIL_ID": 3}}, "DLC": {"8501": "1"}, "PURCHASE": {"1080": {"5": "receipt"}},
        "SHARED_ILLU": {"30": 1}, "CARD": {"CARD_INFO": {"4101": {"INDEX": 4101}}}})");
    EXPECT_EQ(Player().Ruby(), 8);
    EXPECT_TRUE(Player().HasSendGift(101, 2000));
    EXPECT_TRUE(Player().GetMailData(3));
    EXPECT_TRUE(Player().HasClearDLC(8501));
    EXPECT_TRUE(Player().HasSharedTwitterIllu(30));
    EXPECT_TRUE(Player().GetUserCardData(4101));
    EXPECT_TRUE(IAPManager::Instance().HasReceipt("1080", "receipt"));
}

TEST_F(PlayerTest, ReadsAScriptsArrayOrAnEmptyOne) {
    ExpectLog("Scripts/NONE.json holds no list");
    EXPECT_EQ(DataManager::ReadJsonArray("Scripts/MEMORY.json")->at(0)["CHAR_CODE"], 101);
    // A file without a list gives an empty array, so the result can be used without a check for
    // null.
    EXPECT_EQ(*DataManager::ReadJsonArray("Scripts/NONE.json"), Json::array());
}

} // namespace
} // namespace Testing
