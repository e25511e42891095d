#include "pack/tables/Rules.h"

#include <optional>

namespace Pack::Tables {
namespace {

using namespace Constants;

// The lobby sells chapters 3-5, 6-10, 11-15 and so on, at a price that is fixed in its code.
constexpr int kFirstPaidChapter = 3;
constexpr int kChaptersInGroup = 5;
constexpr int kGroupPrice = 500;

bool StartsGroup(int chapter) {
    return chapter == kFirstPaidChapter || (chapter > kChaptersInGroup && chapter % kChaptersInGroup == 1);
}

/// The line of a value, or the file when the value is missing.
Place PlaceOfValue(const Design& design, int index) {
    const ValueTableData* row = design.values.Find(&ValueTableData::INDEX, index);
    return row ? design.values.At(*row) : design.values.place;
}

void CheckValues(const Design& design, Inspector& inspect) {
    inspect.UniqueKeys(design.values, &ValueTableData::INDEX);
    for (const ValueTableData& row : design.values)
        inspect.That(row.VALUE >= 0, design.values.At(row), "VALUE cannot be negative");
    const auto placeOf = [&](int index) { return PlaceOfValue(design, index); };
    for (const int index :
         {kIVALUE_QUEST_LEAD_SEC, kIVALUE_PUZZLE_NEED_QTY, kIVALUE_DM_ACTIVE_TIME, kIVALUE_STORY_AUTO_2X_SPEED})
        inspect.That(design.Value(index) > 0, placeOf(index), "value {} must be above 0", index);
    inspect.PlainItem(design.Value(kIVALUE_DM_TUTORIAL_REWARD), 1, placeOf(kIVALUE_DM_TUTORIAL_REWARD));
}

/// The fewest rubies that buy a ticket, as often as the player likes.
std::optional<int> TicketPrice(const Design& design) {
    std::optional<int> lowest;
    for (const SHOP_DATA& row : design.shop) {
        if (IsOnSale(row) && row.PAY_WAY == kPAY_WAY::Ruby && row.MAX_PURCHASE == 0 && Holds(row.ITEM, kITEM_TICKET))
            lowest = std::min(row.PRICE, lowest.value_or(row.PRICE));
    }
    return lowest;
}

/// Plays the main line in one sitting, with no video, quest or second day's attendance, and buys only what the story
/// asks for: each chapter group, each storm's outfit, and a ticket for the patrol and the night watch.
void CheckReaderCanPay(const Design& design, int ticketPrice, Inspector& inspect) {
    std::int64_t rubies = design.Value(kIVALUE_FIRST_ATTENDANCE);
    int chapter = 0;
    for (const MainLineRow& row : design.mainLine) {
        const bool isEpisode = row.type == kEPISODE_TYPE::Episode;
        std::int64_t price = isEpisode && StartsGroup(++chapter) ? kGroupPrice : 0;
        if (row.type == kEPISODE_TYPE::Patrol || row.type == kEPISODE_TYPE::NightWatch)
            price += ticketPrice;
        for (const int outfit : row.outfits) {
            if (const CostumeTableData* costume = design.costumes.Find(&CostumeTableData::ITEM_CODE, outfit))
                price += costume->PAY.QTY;
        }
        // The episode's reward is what a writer tunes to mend this.
        if (!inspect.That(price <= rubies, PlaceOfValue(design, kIVALUE_EPISODE_REWARD),
                          "a player who only reads comes to row {} of the main line with {} rubies, and needs {}",
                          row.index, rubies, price))
            return;
        rubies += (isEpisode ? design.Value(kIVALUE_EPISODE_REWARD) : 0) - price;
    }
}

} // namespace

void CheckBalance(const Design& design, Inspector& inspect) {
    CheckValues(design, inspect);
    const std::optional<int> ticketPrice = TicketPrice(design);
    inspect.That(ticketPrice.has_value(), design.shop.place,
                 "side stories cost tickets, and no row sells them for rubies");
    CheckReaderCanPay(design, ticketPrice.value_or(0), inspect);
}

} // namespace Pack::Tables
