/*
 * Covers the requests that story play sends: episodes and endings, chats, and cards. Each test is
 * a table for Check, which loads the usual player anew for every row, so the rows do not build on
 * each other and their order does not matter. The numbers expected here follow from that player's
 * starting values, and a change to those means going through these rows as well. Reward amounts
 * that come from the game's tables are looked up before the rows are built.
 */
#include "RequestCase.h"

namespace Testing {
namespace {

using namespace Constants;
using Net = NetworkManager;
using Done = const Action&;

TEST_F(RequestTest, Stories) {
    // Captured by reference in the first row's effect, which is sound because Check runs all rows
    // before this function returns.
    const int episodeRubies = Tables().GetValue(kIVALUE_EPISODE_REWARD);
    Check({
        {"a main episode",
         [](Net& net, Done done) {
             net.ReqFinishedEpisode(kEPISODE_TYPE::Episode, 0, {{101, 5}, {102, 3}}, 9003, {{9003, 1}}, done);
         },
         [&](GAME_DATA& r) {
             // The usual player stands at episode 6, so one finished episode leads to 7.
             r.LAST_EPISODE_INDEX = 7;
             r.RND_BOX_LIST = {9003};
             // The rubies are not among the rewards passed in; the request adds them itself for a
             // main episode.
             Gain(r, {{101, 5}, {102, 3}, {9003, 1}, {kRuby, episodeRubies}});
         },
         {"ObtainStoryReward", "done"}},
        {"a spin-off is listed and pays no rubies",
         [](Net& net, Done done) { net.ReqFinishedEpisode(kEPISODE_TYPE::Patrol, 41, {}, 0, {}, done); },
         [](GAME_DATA& r) {
             // The spin-off's number 41 joins the ending 30 that was already listed, and no item
             // changes.
             r.LAST_EPISODE_INDEX = 7;
             r.ENDING_LIST = {30, 41};
         },
         {"done"}},
        {"giving up only moves on, even without a callback",
         [](Net& net, Done) { net.ReqFinishedEpisode(kEPISODE_TYPE::Patrol, 0, {}, 0, {}, {}); },
         [](GAME_DATA& r) { r.LAST_EPISODE_INDEX = 7; }},
        {"a critical episode",
         [](Net& net, Done done) { net.ReqFinishedCritical(7, {{103, 4}}, 2001, {{2001, 1}}, done); },
         [](GAME_DATA& r) {
             // Moves on and pays out like a main episode, but without the extra rubies.
             // CRITICAL_LIST is expected to stay as it was.
             r.LAST_EPISODE_INDEX = 7;
             r.RND_BOX_LIST = {2001};
             Gain(r, {{103, 4}, {2001, 1}});
         },
         {"done"}},
        {"an ending seen before starts over and keeps the nickname and the criticals",
         [](Net& net, Done done) { net.ReqFinishedEnding(30, 0, {{kHint, 2}}, done); },
         [](GAME_DATA& r) {
             // Ending 30 is in ENDING_LIST already and must not be listed a second time. Item 101
             // falls from 40 to 0 but keeps its row, while the other items stay and the reward
             // raises the hints from 3 to 5.
             r.LAST_EPISODE_INDEX = 0;
             Gain(r, {{101, -40}, {kHint, 2}});
         },
         {"done"}},
        {"a story reset skips the prologue",
         [](Net& net, Done done) { net.ReqFinishedEnding(0, 0, {}, done); },
         [](GAME_DATA& r) {
             // An ending number of 0 asks for a reset. It takes item 101 away like a real ending
             // but starts at episode 1 instead of 0.
             r.LAST_EPISODE_INDEX = 1;
             Gain(r, {{101, -40}});
         },
         {"done"}},
        {"the true ending is switched on",
         [](Net& net, Done done) { net.ReqEnableTrueEnding({}, done); },
         [](GAME_DATA& r) { r.TRUE_ENDING = 1; },
         {"done"}},
        {"and off once it is played",
         [](Net& net, Done done) { net.ReqEnableTrueEnding({{kTicket, 1}}, done); },
         [](GAME_DATA& r) {
             // The same request as in the row before, but with TRUE_ENDING already 1: the flag
             // goes back to 0, the completion is recorded and the reward is granted.
             r.TRUE_ENDING = 0;
             r.COMPLETE_TRUE_ENDING = 1;
             Gain(r, {{kTicket, 1}});
         },
         {"done"},
         [](GAME_DATA& r) { r.TRUE_ENDING = 1; }},
        {"a DLC story",
         [](Net& net, Done done) { net.ReqFinishedDLC(8501, done); },
         [](GAME_DATA& r) { r.DLC = {8501}; },
         {"done"}},
        {"an item found",
         [](Net& net, Done done) { net.ReqObtainItem(2003, {2003, 2}, done); },
         [](GAME_DATA& r) {
             // The first argument is the box to be listed and the pair is what it contains; here
             // both happen to be item 2003.
             r.RND_BOX_LIST = {2003};
             Gain(r, {{2003, 2}});
         },
         {"ObtainItem", "done"}},
        {"a hint",
         [](Net& net, Done done) { net.ReqUseItem(kHint, 1, done); },
         [](GAME_DATA& r) { Pay(r, kHint, 1); },
         {"SpendItem", "done"}},
        {"a paid choice",
         [](Net& net, Done done) { net.ReqBuyDistractor({.SELECT_CODE = 777, .PRICE = 1000}, done); },
         [](GAME_DATA& r) {
             // Costs exactly what the player owns, so a price equal to the balance must be
             // accepted. The ruby row stays in ITEMS with 0.
             Pay(r, kRuby, 1000);
             Gain(r, {{777, 1}});
         },
         {"BuyObjectOrSelect", "done", "rubies for select"}},
        {"a spin-off bought",
         [](Net& net, Done done) { net.ReqBuySpinOff(41, done); },
         [](GAME_DATA& r) { Pay(r, kTicket, 1); },
         {"BuySpinOff", "done"}},
        {"what a callback writes is saved",
         [](Net& net, Done) { net.ReqChangeNick("Ash", [] { Player().UserData().NICK = "Ash"; }); },
         [](GAME_DATA& r) { r.NICK = "Ash"; }},
    });
}

TEST_F(RequestTest, Chats) {
    const DMStorySeqData ending{.INDEX = 6104, .GROUP = {1, 4}, .REWARD = {{kRuby, 50}, {5201, 3}}};
    // Replaces the whole character: the quantity, the position and the answers given so far all
    // fall back to their defaults.
    const auto startOver = [](GAME_DATA& r) { r.DM.CHARACTER = {{.CHAR_CODE = 1}}; };
    // The table holds an item code and not an amount, which is why the tutorial row below gains
    // one of it.
    const int tutorialGift = Tables().GetValue(kIVALUE_DM_TUTORIAL_REWARD);
    Check({
        {"an ending's first clear",
         [&](Net& net, Done done) { net.ReqDMStory(ending, true, done); },
         [&](GAME_DATA& r) {
             startOver(r);
             // Only the first clear is recorded and rewarded. The replay that follows expects the
             // fresh start and nothing else, though it passes the same rewards.
             r.DM.STORY = {{6104, kNow}};
             Gain(r, {{kRuby, 50}, {5201, 3}});
         },
         {"ObtainDMEndingReward", "done"}},
        {"its replay", [&](Net& net, Done) { net.ReqDMStory(ending, false, {}); }, startOver},
        {"a finished chat",
         [](Net& net, Done done) { net.ReqDMFinish(1, 2, done); },
         [](GAME_DATA& r) { r.DM.CHARACTER[0].ORDER = r.DM.CHARACTER[0].GROUP = 3; },
         {"done"}},
        {"an answer",
         [](Net& net, Done done) { net.ReqDMSelect({.SELECT_INDEX = 12, .TARGET = 1, .QTY = 5}, done); },
         [](GAME_DATA& r) {
             // The quantity grows from 20 to 25, and the new answer is placed after the existing
             // one.
             r.DM.CHARACTER[0].QTY = 25;
             r.DM.CHARACTER[0].SELECT.push_back({12, kNow});
         },
         {"done"}},
        {"a first answer to someone new",
         [](Net& net, Done done) { net.ReqDMSelect({.SELECT_INDEX = 21, .TARGET = 2, .QTY = 5}, done); },
         [](GAME_DATA& r) { r.DM.CHARACTER.push_back({2, 5, 1, 1, {{21, kNow}}}); },
         {"done"}},
        {"a chat bought",
         [](Net& net, Done done) { net.ReqDMPurchase(6102, 20, done); },
         [](GAME_DATA& r) {
             // The rubies go from 1000 to 980 through Gain and not Pay, because a bought chat is
             // not expected to count in USED_ITEMS.
             r.DM.PURCHASE = {{6102, kNow}};
             Gain(r, {{kRuby, -20}});
         },
         {"BuyDM", "rubies for dm_play", "done"}},
        {"the tutorial",
         [](Net& net, Done) { net.ReqFinishedDMTutorial(); },
         [&](GAME_DATA& r) {
             r.DM.TUTORIAL = kNow;
             Gain(r, {{tutorialGift, 1}});
         },
         {"ObtainDMTutorialReward"}},
        {"the tutorial reset",
         [](Net& net, Done) { net.ReqResetDMTutorial(); },
         [](GAME_DATA& r) { r.DM.TUTORIAL = 0; },
         {},
         [](GAME_DATA& r) { r.DM.TUTORIAL = 5; }},
        {"a merge removes nothing",
         [](Net& net, Done) {
             // The player begins with a character and a purchase, so a request that did remove
             // something would be noticed. Both edits are compared through the same record, so the
             // purchase has to survive too.
             net.ReqResetDMCharacter(0);
             net.ReqResetDMCharacter(1);
             net.ReqResetDMPurchase();
         },
         {},
         {},
         [](GAME_DATA& r) { r.DM.PURCHASE = {{6102, 1}}; }},
    });
}

TEST_F(RequestTest, Cards) {
    // Expected from the row whose story belongs to no card.
    ExpectLog("belongs to none of the player's cards");
    const int storyRubies = Tables().GetValue(kIVALUE_CARD_REWARD_RUBY);
    Check({
        {"a card story",
         [](Net& net, Done done) { net.ReqFinishedCard(41011, done); },
         [&](GAME_DATA& r) {
             // Finishing the story moves its card from order 2 to 3, stores the time and pays the
             // rubies.
             r.CARD.CARD_INFO[0].ORDER = 3;
             r.CARD.STORY = {{41011, kNow}};
             Gain(r, {{kRuby, storyRubies}});
         },
         {"ObtainCardStoryReward", "done"}},
        {"a story that the table lacks makes up no card",
         [](Net& net, Done done) { net.ReqFinishedCard(5, done); },
         [&](GAME_DATA& r) {
             // Story 5 is still recorded and paid for, but CARD_INFO must stay as it is: no card
             // may be invented for it.
             r.CARD.STORY = {{5, kNow}};
             Gain(r, {{kRuby, storyRubies}});
         },
         {"ObtainCardStoryReward", "done"}},
        {"a level",
         [](Net& net, Done done) { net.ReqCardExpUp(4101, {{5201, 2}}, 3, 0, done); },
         [](GAME_DATA& r) {
             // The new level and experience are taken from the arguments. The two items used bring
             // 5201 from 9 to 7 and do not count in USED_ITEMS.
             r.CARD.CARD_INFO[0].LEVEL = 3;
             r.CARD.CARD_INFO[0].EXP = 0;
             Gain(r, {{5201, -2}});
         },
         {"done"}},
        {"the tutorial leaves an owned card as it is",
         [](Net& net, Done done) { net.ReqCompleteCardTutorial({{4101, 1}, {4201, 1}}, done); },
         [](GAME_DATA& r) {
             r.CARD.TUTORIAL = kNow;
             // Of the two cards offered only 4201 is new. Card 4101 keeps its level 2, and unlike
             // a bought card neither of them is added to ITEMS.
             r.CARD.CARD_INFO.push_back(NewCard(4201));
         },
         {"ObtainCardTutorialReward", "done"}},
        {"a look at a card",
         [](Net& net, Done done) { net.ReqCardCheck(4101, done); },
         [](GAME_DATA& r) { r.CARD.CARD_INFO[0].IS_CHECK = true; },
         {"done"},
         [](GAME_DATA& r) { r.CARD.CARD_INFO[0].IS_CHECK = false; }},
        {"a shop row's card reset",
         [](Net& net, Done) { net.ResetCharCard(7061); },
         [](GAME_DATA& r) { r.CARD.CARD_INFO[0] = NewCard(4102); },
         {},
         [](GAME_DATA& r) { r.CARD.CARD_INFO[0].INDEX = 4102; }},
        {"the tutorial reset takes back only its own cards",
         [](Net& net, Done) { net.ReqResetCardTutorial(); },
         [](GAME_DATA& r) { r.CARD = {.CARD_INFO = {NewCard(4102)}}; },
         {},
         [](GAME_DATA& r) {
             // The player holds 4101 from the start and 4102 from here. After the reset 4101 is
             // gone and the tutorial time is cleared, while 4102 remains because it is not one of
             // the tutorial's cards.
             r.CARD.TUTORIAL = 5;
             r.CARD.CARD_INFO.push_back(NewCard(4102));
         }},
    });
}

} // namespace
} // namespace Testing
