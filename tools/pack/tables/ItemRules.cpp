/*
 * Checks the items and what hands them out: costumes, boxes, quests and event rewards. CheckItems
 * runs the parts one after another, and each reports through the Inspector without stopping the
 * rest, so one run shows all their complaints. Boxes and quests share CheckWeights, whose sums by
 * key also tell the callers which keys have rows at all.
 */
#include "pack/tables/Rules.h"

namespace Pack::Tables {
namespace {

using enum ItemTableData::kTYPE;

constexpr int kFirstPiece = 9000;
constexpr int kPieces = 24;
// The reward popup draws every item with a code of this block from the puzzle's atlas.
constexpr int kLastPuzzleCode = 9999;

// The item must be a reference into design.items, since At works out its line from its address.
void CheckItem(const Design& design, const ItemTableData& item, Inspector& inspect) {
    const Place place = design.items.At(item);
    const int code = item.ITEM_CODE;
    const bool isBox = item.TYPE == RandomPuzzleBox || item.TYPE == RandomGiftBox || item.TYPE == SelectGiftBox;
    // The pieces are the codes 9000 to 9023.
    const bool isPiece = code >= kFirstPiece && code < kFirstPiece + kPieces;
    // The comparison works both ways: a piece's code with another type fails, and so does the type
    // Puzzle on a code outside the block.
    inspect.That(isPiece == (item.TYPE == Puzzle), place, "the puzzle's pieces are the {} items from {}", kPieces,
                 kFirstPiece);
    // The codes 9024 to 9999 are left to boxes. An item 9024 of type Gift fails here, while a box
    // with that code passes.
    inspect.That(isPiece || isBox || code < kFirstPiece || code > kLastPuzzleCode, place,
                 "{} would be drawn as a puzzle piece", code);
    if (item.TYPE == Card)
        inspect.That(design.cards.Find(&CardInfoData::ITEM_CODE, code), place, "card {} is not in CARD_INFO", code);
    else
        inspect.Picture(place, "Atlas/{}/ITEM_{}", isPiece ? "Puzzle" : "Item", code);

    if (item.TYPE != Gift)
        return;
    inspect.That(item.GIFT_ITEM.QTY > 0, place, "a gift gives affection: GIFT_ITEM.QTY must be above 0");
    // A TARGET of 0 names no keeper, so there is no code to check.
    if (item.GIFT_ITEM.TARGET != 0)
        inspect.Keeper(item.GIFT_ITEM.TARGET, place);
}

void CheckKeepersHaveGifts(const Design& design, Inspector& inspect) {
    for (const int keeper : kCharacterCodes) {
        // A gift counts only if it names this very keeper and has a story, so one with TARGET 0
        // cannot stand in for a keeper's own.
        const auto startsStory = [&](const ItemTableData& item) {
            return item.TYPE == Gift && item.GIFT_ITEM.TARGET == keeper && item.GIFT_ITEM.STORY_INDEX != 0;
        };
        inspect.That(std::ranges::any_of(design.items, startsStory), design.items.place,
                     "no gift starts the gift story of keeper {}", keeper);
    }
}

void CheckCostumes(const Design& design, Inspector& inspect) {
    for (const CostumeTableData& costume : design.costumes) {
        const Place place = design.costumes.At(costume);
        // An empty PAY passes, so a costume may have no price. Any other price must be in rubies
        // and above 0.
        inspect.That(costume.PAY.IsEmpty() || (costume.PAY.ITEM_CODE == Constants::kITEM_RUBY && costume.PAY.QTY > 0),
                     place, "a costume is paid for with rubies");
        inspect.Picture(place, "Atlas/Item/ITEM_{}", costume.ITEM_CODE);
        inspect.Picture(place, "Atlas/Player/{}", costume.ITEM_CODE);
    }
}

/// The weights of each key's rows must allow a draw. Gives their sums by key.
template <class Row>
std::map<int, std::int64_t> CheckWeights(const Table<Row>& table, int Row::* key, Inspector& inspect) {
    // The sums have 64 bits, because int weights can add up to more than an int holds.
    std::map<int, std::int64_t> sums;
    for (const Row& row : table) {
        inspect.That(row.PROB >= 0, table.At(row), "PROB cannot be negative");
        sums[row.*key] += row.PROB;
    }
    // A single weight of 0 is allowed as long as another row of the key has more: 0 and 5 pass, 0
    // and 0 do not. The complaint goes to the key's first row, which Find must meet because the
    // key came from this table.
    for (const auto& [owner, sum] : sums)
        inspect.That(sum > 0, table.At(*table.Find(key, owner)), "the weights of {} must sum above 0", owner);
    return sums;
}

void CheckBoxes(const Design& design, Inspector& inspect) {
    const auto boxes = CheckWeights(design.boxes, &GachaRewardTableData::GACHA_ITEM_CODE, inspect);
    // A box without rows has no sum, so CheckWeights cannot notice it and it is looked for here.
    for (const int box : kRandomBoxes)
        inspect.That(boxes.contains(box), design.boxes.place, "box {} holds nothing", box);
    for (const GachaRewardTableData& row : design.boxes) {
        // The box must itself be an item. The 1 only satisfies the check of the quantity.
        inspect.Item(row.GACHA_ITEM_CODE, 1, design.boxes.At(row));
        inspect.Item(row.ITEM_CODE, row.QTY, design.boxes.At(row));
    }
    for (int piece = kFirstPiece; piece < kFirstPiece + kPieces; ++piece) {
        const GachaRewardTableData* row = design.boxes.Find(&GachaRewardTableData::ITEM_CODE, piece);
        inspect.That(row && row->PROB > 0, design.boxes.place, "no box gives the puzzle's piece {}", piece);
    }
}

void CheckQuests(const Design& design, Inspector& inspect) {
    const auto places = CheckWeights(design.quests, &QuestData::INDEX, inspect);
    // This counts distinct INDEX values, not rows, as several quests can share a place.
    inspect.That(places.size() >= 2, design.quests.place, "changing the place needs at least two places");
    // Going through the sums asks for each place's picture once, however many quests it has.
    for (const auto& [index, weight] : places) {
        inspect.Picture(design.quests.At(*design.quests.Find(&QuestData::INDEX, index)), "Textures/Hallway/Hallway_{}",
                        index);
    }
    for (const QuestData& quest : design.quests) {
        const Place place = design.quests.At(quest);
        inspect.PlainItem(quest.REWARD.ITEM_CODE, quest.REWARD.QTY, place);
        inspect.That(quest.REWARD.ITEM_CODE != Constants::kITEM_REMOVE_AD, place,
                     "a quest writes a count only, so its item {} would not stop the advertisements",
                     Constants::kITEM_REMOVE_AD);
    }
}

} // namespace

void CheckItems(const Design& design, Inspector& inspect) {
    for (const int code : kBuiltInItems)
        inspect.Picture(design.items.place, "Atlas/Item/ITEM_{}", code);
    for (const ItemTableData& item : design.items)
        CheckItem(design, item, inspect);
    CheckKeepersHaveGifts(design, inspect);
    CheckCostumes(design, inspect);
    CheckBoxes(design, inspect);
    CheckQuests(design, inspect);

    // Item rather than PlainItem is asked for, so a box or a card is accepted as a reward here.
    for (const EVENT_REWARD_DATA& reward : design.eventRewards)
        inspect.Item(reward.ITEM_CODE, reward.QTY, design.eventRewards.At(reward));
    inspect.That(design.eventRewards.Find(&EVENT_REWARD_DATA::INDEX, Constants::kEVENT_PUZZLE),
                 design.eventRewards.place, "the finished puzzle needs a reward: a row with INDEX {}",
                 Constants::kEVENT_PUZZLE);
}

} // namespace Pack::Tables
