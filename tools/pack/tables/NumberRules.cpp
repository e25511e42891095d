/*
 * Makes sure that no two things in the design claim the same number, and that numbers shown as
 * text have one. CheckNumberSpace passes the codes of each table to a single NumberSpace, which
 * remembers the place of the first taker. The order of the loops therefore decides which row is
 * blamed: the later one gets the complaint, and the earlier one is named in it.
 */
#include "engine/base/Format.h"
#include "pack/tables/Rules.h"

namespace Pack::Tables {
namespace {

// Both ends belong to the range.
struct Range {
    int first;
    int last;
};

/// Text ids that the code names or computes: speakers and keepers first, then the screens' own texts.
constexpr Range kFixedIds[] = {{0, 105},           {10000, 10000},    {20000, 20099},   {80000, 81099},
                               {90000, 90099},     {600000, 619999},  {800000, 819999}, {900000, 919999},
                               {1000000, 1000099}, {1100999, 1101099}};

// A description's text id is its row's code with one of these two digits after it.
constexpr int kShopDescription = 1;
constexpr int kCostumeDescription = 2;
// With two more digits the largest code becomes 999,999,902 at most, which still fits in an int.
constexpr int kLargestDescribedCode = 9'999'999;

/// Who has taken which number so far.
class NumberSpace {
public:
    explicit NumberSpace(Inspector& inspect) : m_Inspect(inspect) {}

    void Take(int number, const Place& place) {
        const auto isInside = [&](const Range& range) { return range.first <= number && number <= range.last; };
        m_Inspect.That(std::ranges::none_of(kFixedIds, isInside), place, "{} is among the game's fixed text ids",
                       number);
        // emplace leaves an existing entry alone, so owner is the first taker whether or not the
        // number is new.
        const auto [owner, isNew] = m_Owners.emplace(number, place.ToString());
        m_Inspect.That(isNew, place, "the number {} is taken by {}", number, owner->second);
    }

    void TakeWithText(int number, const Place& place) {
        Take(number, place);
        m_Inspect.Text(number, place);
    }

    // Shop code 7005 takes 7005 and 700501. Shop code 8000 would fail, because 800001 lies in the
    // fixed range from 800000.
    void TakeWithDescription(int code, int suffix, const Place& place) {
        TakeWithText(code, place);
        // The code is checked before it is multiplied, so a huge one is reported instead of
        // overflowing.
        if (m_Inspect.That(code > 0 && code <= kLargestDescribedCode, place, "{} cannot have a description", code))
            TakeWithText(code * 100 + suffix, place);
    }

private:
    Inspector& m_Inspect;
    std::map<int, std::string> m_Owners;
};

} // namespace

void CheckNumberSpace(const Design& design, Inspector& inspect) {
    NumberSpace numbers(inspect);
    for (const int code : kBuiltInItems) {
        // A built-in item that has a row is taken in the next loop, and taking it here too would
        // report a clash with itself.
        if (!design.items.Find(&ItemTableData::ITEM_CODE, code))
            numbers.TakeWithText(code, design.items.place);
    }
    for (const ItemTableData& item : design.items) {
        // A costume that a story gives needs a row here as well as its own.
        if (!design.costumes.Find(&CostumeTableData::ITEM_CODE, item.ITEM_CODE))
            numbers.TakeWithText(item.ITEM_CODE, design.items.At(item));
    }
    for (const CostumeTableData& costume : design.costumes)
        numbers.TakeWithDescription(costume.ITEM_CODE, kCostumeDescription, design.costumes.At(costume));
    for (const SHOP_DATA& row : design.shop)
        numbers.TakeWithDescription(row.CODE, kShopDescription, design.shop.At(row));
    for (const QuestData& quest : design.quests) {
        // Quests of one place share its INDEX, so only the first row takes the number.
        if (design.quests.Find(&QuestData::INDEX, quest.INDEX) == &quest)
            numbers.TakeWithText(quest.INDEX, design.quests.At(quest));
    }
    for (const DMStorySeqData& chat : design.chats)
        numbers.TakeWithText(chat.INDEX, design.chats.At(chat));
    for (const CardStorySeqData& story : design.cardStories)
        numbers.TakeWithText(story.INDEX, design.cardStories.At(story));
    for (const DLCTableData& story : design.dlc) {
        const Place place = design.dlc.At(story);
        numbers.TakeWithText(story.STRING_TITLE, place);
        numbers.TakeWithText(story.STRING_SYNOPSIS, place);
        const std::optional<int> item = Engine::ParseInt(story.PID);
        // Without a number there is nothing to take, and *item below would read an empty optional.
        if (!inspect.That(item.has_value(), place, "PID is the item that marks it as owned, so it must be a number"))
            continue;
        numbers.Take(*item, place);
        // Choices are not entered in the number space, so a clash with them needs its own check.
        inspect.That(std::ranges::count(design.choices, *item, &SELECT_DATA::SELECT_CODE) == 0, place,
                     "PID {} is a choice's code", *item);
    }
}

} // namespace Pack::Tables
