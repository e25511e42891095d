/*
 * Sends the requests that a player makes from the lobby, for quests, clothes, gifts, rewards and
 * advertisements, and states what each must change. A row for Check holds a name, the request, the
 * expected change to the record, the notes expected from the listeners and, where needed, a change
 * to the record it starts from. "done" is noted through the callback, so a request that leaves it
 * unused does not expect it. Rows do not build on one another, which is why the video count is 1
 * in each row that completes one video.
 */
#include "RequestCase.h"

namespace Testing {
namespace {

using namespace Constants;
using Net = NetworkManager;
using Done = const Action&;

// The table holds these times in seconds, while kNow and the record use milliseconds, so a value
// of 60 becomes 60,000.
std::int64_t Duration(int valueId) {
    return TableManager::Instance().GetValue(valueId) * GameTime::kSecond;
}

TEST_F(RequestTest, Quests) {
    // The new place is drawn at random, so no row can name it beforehand. The request writes it
    // here and the expectations of the two moves read it by reference; a copy taken while the list
    // is built would still be 0.
    int place = 0;
    const auto changePlace = [&place](int price) {
        return [&place, price](Net& net, Done done) {
            net.ReqChangeQuestPlace(price, done);
            // Read straight after the call, so the move has to be in the record by the time the
            // request returns. 501, the place in the start row, is not accepted, because a move
            // must lead elsewhere.
            place = Player().UserQuestData().INDEX;
            EXPECT_THAT(place, testing::AnyOf(502, 503, 504));
        };
    };
    Check({
        {"the start",
         [](Net& net, Done done) { net.ReqStartQuest(done); },
         [](GAME_DATA& r) { r.QUEST = {501, kNow + Duration(kIVALUE_QUEST_LEAD_SEC), 0}; },
         {"done"}},
        {"shortened with rubies",
         [](Net& net, Done done) { net.ReqReductionQuestByRuby(20, done); },
         [](GAME_DATA& r) {
             // Paying brings the end nearer but leaves AD_EDDT as it is, unlike the video in the
             // next row.
             r.QUEST.EDDT -= Duration(kIVALUE_QUEST_REDUCTION_SEC_FOR_RUBY);
             Pay(r, kRuby, 20);
         },
         {"QuestReduction", "done", "rubies for school_time"}},
        {"shortened with a video",
         [](Net& net, Done done) { net.ReqReductionQuestByAd(done); },
         [](GAME_DATA& r) {
             r.QUEST.EDDT -= Duration(kIVALUE_QUEST_REDUCTION_SEC_FOR_AD);
             // The delay counts from the moment of the request, not from the quest's end.
             r.QUEST.AD_EDDT = kNow + Duration(kIVALUE_AD_DELAY);
             r.AD.AD_COMPLETE_RV_COUNT = 1;
         },
         {"video completed", "done"}},
        {"moved with a video",
         changePlace(0),
         [&](GAME_DATA& r) {
             r.QUEST.INDEX = place;
             // A move has its own delay value but shares this field with the shortening. EDDT is
             // left alone, so moving does not restart the quest.
             r.QUEST.AD_EDDT = kNow + Duration(kIVALUE_QUEST_CHANGE_AD_VIEW_DELAY);
             r.AD.AD_COMPLETE_RV_COUNT = 1;
         },
         {"video completed", "done"}},
        {"moved with too few rubies: they stop at 0 and the flag is set",
         changePlace(1002),
         [&](GAME_DATA& r) {
             r.QUEST.INDEX = place;
             // The paid move counts a completed video too, yet it leaves AD_EDDT as it was.
             r.AD.AD_COMPLETE_RV_COUNT = 1;
             r.IS_BAN = true;
             // The player starts with 1000 rubies. Paying 1002 would leave -2, and the 2 given
             // back on the next line bring the count to 0, while the amount spent remains 1002.
             Pay(r, kRuby, 1002);
             Gain(r, {{kRuby, 2}});
         },
         {"QuestChange", "video completed", "rubies for school_change", "done"}},
        {"the end grants once and clears the flag",
         [](Net& net, Done done) { net.ReqEndQuest(503, {5201, 3}, done); },
         [](GAME_DATA& r) {
             // A fresh value clears both times at once and keeps just the place that was passed to
             // the request.
             r.QUEST = {.INDEX = 503};
             r.IS_BAN = false;
             Gain(r, {{5201, 3}});
         },
         {"QuestComplete", "done"},
         [](GAME_DATA& r) { r.IS_BAN = true; }},
        {"an end without a reward",
         [](Net& net, Done done) { net.ReqEndQuest(503, {}, done); },
         [](GAME_DATA& r) { r.QUEST = {.INDEX = 503}; },
         {"QuestComplete", "done"}},
    });
}

// Buying a piece also puts it on. When a piece is merely put on, the request itself sets the code
// for clothes, while for an accessory the callback handed to ReqEquipAcc writes it.
TEST_F(RequestTest, WardrobeAndGifts) {
    Check({
        {"clothes one ruby too dear",
         [](Net& net, Done done) { net.ReqBuyCostume({3101, false, {kRuby, 1001}}, done); },
         [](GAME_DATA& r) {
             r.EQUIP_CLOTHES_CODE = 3101;
             // A price of 1001 against 1000 rubies is not refused: the clothes are owned and worn,
             // and the flag marks the shortfall. Unlike in the paid quest move, no rubies are
             // added back.
             r.IS_BAN = true;
             Pay(r, kRuby, 1001);
             Gain(r, {{3101, 1}});
         },
         {"BuyCloths", "rubies for dress", "done"}},
        {"an accessory is worn as one",
         [](Net& net, Done done) { net.ReqBuyCostume({3201, true, {kRuby, 80}}, done); },
         [](GAME_DATA& r) {
             r.EQUIP_ACC_CODE = 3201;
             Pay(r, kRuby, 80);
             Gain(r, {{3201, 1}});
         },
         {"BuyCloths", "rubies for dress", "done"}},
        {"clothes put on", [](Net& net, Done) { net.ReqEquipClothes(3102); },
         [](GAME_DATA& r) { r.EQUIP_CLOTHES_CODE = 3102; }},
        {"an accessory put on", [](Net& net, Done) { net.ReqEquipAcc(3202, [] { Player().EquipAccCode() = 3202; }); },
         [](GAME_DATA& r) { r.EQUIP_ACC_CODE = 3202; }},
        {"a gift",
         [](Net& net, Done done) { net.ReqSendGift(101, {.ITEM_CODE = 2000, .GIFT_ITEM = {.QTY = 15}}, done); },
         [](GAME_DATA& r) { Gain(r, {{2000, -1}, {101, 15}}); },
         {"SendGift", "done"}},
    });
}

TEST_F(RequestTest, Rewards) {
    const auto rubies = [](int qty) { return [qty](GAME_DATA& r) { Gain(r, {{kRuby, qty}}); }; };
    // The table is asked while the list for Check is being built, not when a row runs, so the
    // tables must be loaded before that.
    const auto value = [](int id) { return Tables().GetValue(id); };
    Check({
        {"attendance",
         [](Net& net, Done done) { net.ReqGetAttendanceReward(50, done); },
         rubies(50),
         {"ObtainAttendance", "done"}},
        {"a daily claim that names an item twice",
         [](Net& net, Done done) { net.ReqObtainDailyReward({.DAILY_REWARD = {{kRuby, 30}, {kRuby, 5}}}, done); },
         [](GAME_DATA& r) {
             r.DAILY_REWARD.OBTAIN_DT = kNow;
             // Both ruby entries count, 30 + 5 = 35; the second does not replace the first.
             Gain(r, {{kRuby, 35}});
         },
         {"ObtainDailyReward", "done"}},
        {"a follow",
         [](Net& net, Done done) { net.ReqSNSReward({.ITEM = {{kRuby, 50}}}, kPAY_WAY::Twitter, done); },
         rubies(50),
         {"done"}},
        {"a shared ending",
         [](Net& net, Done done) { net.ReqSharedIllu(kSHARE_TYPE::Twitter, 30, done); },
         rubies(value(kIVALUE_SHARED_ILLU_REWARD)),
         {"done"}},
        {"the shared puzzle",
         [](Net& net, Done done) { net.ReqSharedPuzzleIllu(kSHARE_TYPE::Instagram, done); },
         rubies(value(kIVALUE_SHARED_PUZZLE_REWARD)),
         {"done"}},
        {"shared clothes",
         [](Net& net, Done done) { net.ReqSharedClothes(kSHARE_TYPE::Instagram, 3101, done); },
         rubies(value(kIVALUE_SHARED_CLOTHES_REWARD)),
         {"done"}},
        {"the completed puzzle",
         [](Net& net, Done done) { net.ReqObtainPuzzleReward({{kTicket, 3}}, done); },
         [](GAME_DATA& r) {
             r.REWARD_PUZZLE = 1;
             // The tickets are not added to the items at this point. They arrive as a mail that
             // carries the reward and takes the current time as its id.
             r.MAIL = {{{.MAIL_ID = kNow, .REWARD = {{kTicket, 3}}}, MAIL_DATA::kTypePuzzleReward}};
         },
         {"done"}},
        {"spare pieces",
         [](Net& net, Done done) { net.ReqExchangePuzzlePiece({{9001, 5}}, done); },
         [&](GAME_DATA& r) { Gain(r, {{9001, -5}, {kRuby, value(kIVALUE_PUZZLE_CHANGE_REWARD)}}); },
         {"done"},
         [](GAME_DATA& r) { Gain(r, {{9001, 6}}); }},
    });
}

// The two videos stamp different fields, HINT_AD_DT and SHOP_AD_DT, so watching one leaves the
// other's time alone. An episode's bonus stamps neither and does not raise the video count.
TEST_F(RequestTest, Advertisements) {
    Check({
        {"a hint for a video",
         [](Net& net, Done done) { net.ReqAdReward(kAD::FreeHint, kHint, 1, done, false); },
         [](GAME_DATA& r) {
             r.HINT_AD_DT = kNow;
             r.AD.AD_COMPLETE_RV_COUNT = 1;
             Gain(r, {{kHint, 1}});
         },
         {"ObtainAdsReward", "video completed", "done"}},
        {"rubies for a video",
         [](Net& net, Done done) { net.ReqAdReward(kAD::GetRuby, kRuby, 30, done, true); },
         [](GAME_DATA& r) {
             r.SHOP_AD_DT = kNow;
             r.AD.AD_COMPLETE_RV_COUNT = 1;
             Gain(r, {{kRuby, 30}});
         },
         {"ObtainAdsReward", "video completed", "done"}},
        {"an episode's bonus",
         [](Net& net, Done done) { net.ReqEpisodeAdReward(25, done); },
         [](GAME_DATA& r) { Gain(r, {{kRuby, 25}}); },
         {"ObtainStoryAdsReward", "done"}},
        {"the counters",
         [](Net& net, Done) {
             // Each call raises one counter by one: 10 becomes 11, 20 becomes 21 and so on. The
             // starting values differ so that raising the wrong counter would show.
             net.ReqAdViewIsCount();
             net.ReqAdCompleteIsCount();
             net.ReqAdViewRvCount();
             net.ReqAdCompleteRvCount();
         },
         [](GAME_DATA& r) { r.AD = {11, 21, 31, 41}; },
         {"interstitial shown", "interstitial completed", "video shown", "video completed"},
         [](GAME_DATA& r) { r.AD = {10, 20, 30, 40}; }},
        {"the offerwall",
         [](Net&, Done) {
             // This listener plays the part of the offerwall and pays out 70 through the callback
             // it is handed. It must be subscribed before ShowTapjoy and kept until that call
             // returns.
             const Subscription front =
                 PlayerEvents::Instance().OnShowOfferwall.Subscribe([](const auto& reward) { reward(70); });
             Net::ShowTapjoy();
         },
         [](GAME_DATA& r) {
             r.OFFERWALL.OFFERWALL_COMPLETE_COUNT = 1;
             Gain(r, {{kRuby, 70}});
         },
         {"ObtainOfferwalTapjoy", "offerwall"}},
    });
}

} // namespace
} // namespace Testing
