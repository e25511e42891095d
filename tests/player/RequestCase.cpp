/*
 * Builds a known player record, lets a case alter it, signs in with it and runs the case's request
 * against the live services. The same record then takes the expected effect and is compared, as
 * text, with what the store holds. Only differences from the usual player need describing, so an
 * unplanned change to another compared field fails the case too.
 */
#include "RequestCase.h"

#include "engine/json/JsonTree.h"
#include "engine/json/Mapper.h"
#include "player/Rows.h"

namespace Testing {
namespace {

GAME_DATA UsualPlayer() {
    return {.ENDING_LIST = {30},
            .CRITICAL_LIST = {4},
            .LAST_EPISODE_INDEX = 6,
            .UNLOCK_CHAPTER_INDEX = 2,
            .USED_ITEMS = {{kRuby, 7}},
            .ITEMS = {{kRuby, 1000}, {kTicket, 2}, {kHint, 3}, {CHAR_101, 40}, {2000, 2}, {5201, 9}},
            .ATTENDANCE_DT = kNow - GameTime::kDay,
            .QUEST = {.INDEX = 501, .EDDT = kNow + GameTime::kHour, .AD_EDDT = 5},
            .NICK = "Wren",
            .PAYLOAD = "payload",
            .DM = {.CHARACTER = {{.CHAR_CODE = 1, .QTY = 20, .GROUP = 2, .ORDER = 2, .SELECT = {{11, 1}}}}},
            .CARD = {.CARD_INFO = {{.INDEX = 4101, .LEVEL = 2, .EXP = 1, .ORDER = 2, .IS_CHECK = true}}}};
}

// A row that reaches zero stays in the list, and a missing one is added even with a negative
// quantity.
void AddTo(std::vector<ITEM_DATA>& items, ITEM_DATA change) {
    if (ITEM_DATA* item = Rows::Find(items, &ITEM_DATA::ITEM_CODE, change.ITEM_CODE))
        item->QTY += change.QTY;
    else
        items.push_back(change);
}

/// As text with a value a line, without what is random or of no consequence.
std::string Comparable(GAME_DATA record) {
    // The record is a copy, so clearing and sorting leave the caller's alone. Only ITEMS is
    // sorted; the order of the other lists counts.
    record.PAYLOAD.clear();
    std::ranges::sort(record.ITEMS, {}, &ITEM_DATA::ITEM_CODE);
    Json json;
    ToJson(record, json);
    return json.dump(1);
}

} // namespace

void RequestTest::Check(const std::vector<RequestCase>& cases) {
    for (const RequestCase& test : cases) {
        SCOPED_TRACE(test.name);
        GAME_DATA expected = UsualPlayer();
        Invoke(test.given, expected);
        SignInAs(expected);

        test.request(Network(), [this] { Hear("done"); });

        Invoke(test.effect, expected);
        EXPECT_EQ(Comparable(Stored()), Comparable(expected));
        EXPECT_EQ(TakeHeard(), test.heard);
    }
}

void RequestTest::Gain(GAME_DATA& record, const std::vector<ITEM_DATA>& changes) {
    for (const ITEM_DATA& change : changes)
        AddTo(record.ITEMS, change);
}

void RequestTest::Pay(GAME_DATA& record, int itemCode, int qty) {
    // Paying 1000 rubies as the usual player leaves ITEMS at 0 and raises USED_ITEMS from 7 to
    // 1007.
    AddTo(record.ITEMS, {itemCode, -qty});
    AddTo(record.USED_ITEMS, {itemCode, qty});
}

} // namespace Testing
