/*
 * Checks the shop's rows and the events that lead to them. CheckShop first takes each row by
 * itself, then the rows paid by video and the daily reward, and last the events. The two tables
 * are joined by AOS_ID: an event's InApp action names a shop row by that number, written as text.
 * IsOnSale and Holds are small tests on a row and on a list of goods, which keep no state and
 * report nothing.
 */
#include "pack/tables/Rules.h"

#include <limits>

namespace Pack::Tables {
namespace {

using Action = EventActionData::kTYPE;

// The shop slot knows these rows by their codes, and pays no other row for a video.
constexpr int kVideoItemRow = 7005;
constexpr std::array kVideoRubyRows{7007, 7021};
constexpr int kVideoRubies = 250;
constexpr int kRemoveAdsRow = 9999;

// The platform renumbers a sale's pair, but the sale rule looks SALE_INDEX up as written. One pair survives both.
constexpr EventShopData kSalePair{.INDEX = 7031, .SALE_INDEX = 7041};
constexpr int kRegularRow = 7006;

// A countdown holds its seconds in 32 bits, which is 68 years. Counted from a fixed day, so builds do not age.
constexpr std::int64_t kStartOf2026 = 1'767'225'600'000;
// The limit is 1,767,225,600,000 + 2,147,483,647 * 1000 = 3,914,709,247,000 milliseconds. The
// seconds are widened to 64 bits before they are multiplied, since the product does not fit in 32.
constexpr std::int64_t kLatestEnd = kStartOf2026 + std::int64_t{std::numeric_limits<std::int32_t>::max()} * 1000;

void CheckVideoRows(const Design& design, Inspector& inspect) {
    const std::array codes{kVideoItemRow, kVideoRubyRows[0], kVideoRubyRows[1], kRemoveAdsRow};
    for (const int code : codes)
        inspect.That(design.shop.Find(&SHOP_DATA::CODE, code), design.shop.place, "the video row {} is missing", code);
    for (const SHOP_DATA& row : design.shop) {
        const Place place = design.shop.At(row);
        // The two sides must agree, so this catches a listed row with another pay way as well as
        // an unlisted row paid by video.
        inspect.That((row.PAY_WAY == kPAY_WAY::IvroAds) == (std::ranges::count(codes, row.CODE) == 1), place,
                     "rows {}, {}, {} and {} are paid by video, and no others", codes[0], codes[1], codes[2], codes[3]);
        if (std::ranges::count(kVideoRubyRows, row.CODE) == 1) {
            // The whole list is compared, so a second item fails even when the rubies are right.
            inspect.That(row.ITEM == std::vector<ITEM_DATA>{{Constants::kITEM_RUBY, kVideoRubies}}, place,
                         "its popup promises {} rubies and nothing else", kVideoRubies);
            inspect.That(row.AOS_ID != 0, place, "this row is granted by its AOS_ID, so it needs one");
        }
        // Here the item only has to be among the goods, and the row may give more besides.
        if (row.CODE == kRemoveAdsRow) {
            inspect.That(Holds(row.ITEM, Constants::kITEM_REMOVE_AD), place, "this row gives item {}",
                         Constants::kITEM_REMOVE_AD);
        }
    }
}

void CheckGoods(const Design& design, const SHOP_DATA& row, Inspector& inspect) {
    const Place place = design.shop.At(row);
    // Either list is enough: a row may give its goods at once, day by day, or both.
    inspect.That(!row.ITEM.empty() || !row.DAILY_REWARD.empty(), place, "this row sells nothing");
    for (const ITEM_DATA& item : row.ITEM)
        inspect.Item(item.ITEM_CODE, item.QTY, place);
    // Daily goods are granted as they stand, so boxes and cards are refused here though ITEM may
    // hold them.
    for (const ITEM_DATA& item : row.DAILY_REWARD)
        inspect.PlainItem(item.ITEM_CODE, item.QTY, place);
    inspect.That(!Holds(row.ITEM, Constants::kITEM_GIFT_SELECT_BOX), place, "only the mail can open item {}",
                 Constants::kITEM_GIFT_SELECT_BOX);
    // A row that holds no random box passes without an AOS_ID.
    for (const int box : kRandomBoxes)
        inspect.That(!Holds(row.ITEM, box) || row.AOS_ID != 0, place, "the odds list only rows with an AOS_ID");
}

void CheckRow(const Design& design, const SHOP_DATA& row, Inspector& inspect) {
    const Place place = design.shop.At(row);
    CheckGoods(design, row, inspect);
    // Every way of buying takes PRICE rubies, whatever the row says it is paid with.
    inspect.That(row.PAY_WAY == kPAY_WAY::Ruby ? row.PRICE > 0 : row.PRICE == 0, place,
                 "PRICE is above 0 for rubies, and 0 for every other pay way");
    // An AOS_ID of 0 means none, and many rows may have it. Any other must lead Find back to this
    // very row, which is why addresses are compared.
    inspect.That(row.AOS_ID == 0 || design.shop.Find(&SHOP_DATA::AOS_ID, row.AOS_ID) == &row, place,
                 "an earlier row has the AOS_ID {} too", row.AOS_ID);
    // Goods, price and AOS_ID are checked for hidden rows too. Only the pictures below are left to
    // rows that the shop lists.
    if (!IsOnSale(row))
        return;
    // A package needs a banner in each language, while any other row makes do with one icon from
    // the English folder.
    for (const std::string& language : inspect.Languages()) {
        if (row.PACKAGE == 1)
            inspect.Picture(place, "Shop/Banner/{}/{}", language, row.SPRITE_NAME);
    }
    if (row.PACKAGE != 1)
        inspect.Picture(place, "Shop/Icon/English/{}", row.SPRITE_NAME);
}

void CheckDailyReward(const Design& design, Inspector& inspect) {
    // The return protects the lookup below, which dereferences what Find gives and so needs the
    // row to exist.
    if (!inspect.That(std::ranges::count(design.shop, kSHOP_TAB::DailyReward, &SHOP_DATA::TAB) == 1, design.shop.place,
                      "there must be one daily-reward row (TAB 4)"))
        return;
    const SHOP_DATA& row = *design.shop.Find(&SHOP_DATA::TAB, kSHOP_TAB::DailyReward);
    const Place place = design.shop.At(row);
    inspect.That(row.UNTIL_DAYS > 0 && !row.DAILY_REWARD.empty(), place, "it needs UNTIL_DAYS and a DAILY_REWARD");
    // The daily-reward tab is not one that IsOnSale accepts, so CheckRow has asked for no picture
    // of this row.
    inspect.Picture(place, "Event/{}", row.SPRITE_NAME);
    // VALUE is text, so the number is written out for the comparison: AOS_ID 12 matches "12" but
    // not "012".
    const auto offersIt = [&](const EventData& event) {
        return event.ACTION.TYPE == Action::InApp && event.ACTION.VALUE == std::to_string(row.AOS_ID);
    };
    inspect.That(row.AOS_ID != 0 && std::ranges::any_of(design.events, offersIt), place,
                 "no event offers it: one needs its AOS_ID as the VALUE of an InApp action");
}

void CheckAction(const Design& design, const EventData& event, Inspector& inspect) {
    const Place place = design.events.At(event);
    const auto isOffered = [&](const SHOP_DATA& row) {
        return row.AOS_ID != 0 && std::to_string(row.AOS_ID) == event.ACTION.VALUE;
    };
    // An action of another type passes whatever its VALUE is.
    inspect.That(event.ACTION.TYPE != Action::InApp || std::ranges::any_of(design.shop, isOffered), place,
                 "no shop row has the AOS_ID '{}'", event.ACTION.VALUE);
    for (const EventShopData& pair : event.SHOP) {
        inspect.That(pair.INDEX == kSalePair.INDEX && pair.SALE_INDEX == kSalePair.SALE_INDEX, place,
                     "the sale pair that works is INDEX {} with SALE_INDEX {}", kSalePair.INDEX, kSalePair.SALE_INDEX);
        // The rows looked up are 7006 and 7041. The pair's own INDEX, 7031, is not asked for in
        // the shop.
        for (const int code : {kRegularRow, kSalePair.SALE_INDEX})
            inspect.That(design.shop.Find(&SHOP_DATA::CODE, code), place, "this sale needs the shop row {}", code);
    }
}

void CheckEvent(const Design& design, const EventData& event, Inspector& inspect) {
    const Place place = design.events.At(event);
    inspect.Text(event.TITLE_INDEX, place);
    inspect.Text(event.DESC_INDEX, place);
    // The picture takes the place of the content text, so an event needs just one of the two.
    if (event.IMAGE_NAME.empty())
        inspect.Text(event.CONTENT_INDEX, place);
    else
        inspect.Picture(place, "Event/English/{}", event.IMAGE_NAME);
    // An event with both times at 0 passes this check and the next, as 0 <= 0 and 0 is below the
    // limit.
    inspect.That(event.STDT <= event.EDDT, place, "this event ends before it starts");
    inspect.That(event.EDDT < kLatestEnd, place, "this event ends too far off to count down; 0 and 0 mean always");
    CheckAction(design, event, inspect);
}

} // namespace

bool IsOnSale(const SHOP_DATA& row) {
    return row.ACTIVE != 0 && row.PAY_WAY != kPAY_WAY::Cash &&
           (row.TAB == kSHOP_TAB::Packacge || row.TAB == kSHOP_TAB::Cash);
}

// Only the code counts, so an entry with a QTY of 0 is still held.
bool Holds(const std::vector<ITEM_DATA>& items, int code) {
    return std::ranges::count(items, code, &ITEM_DATA::ITEM_CODE) > 0;
}

void CheckShop(const Design& design, Inspector& inspect) {
    for (const SHOP_DATA& row : design.shop)
        CheckRow(design, row, inspect);
    CheckVideoRows(design, inspect);
    CheckDailyReward(design, inspect);
    for (const EventData& event : design.events)
        CheckEvent(design, event, inspect);
}

} // namespace Pack::Tables
