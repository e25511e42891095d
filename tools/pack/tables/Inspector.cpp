/*
 * Holds the item and keeper checks, which look a code up in fixed lists and design tables and
 * report through That.
 */
#include "pack/tables/Inspector.h"

#include "pack/tables/Rules.h"

namespace Pack::Tables {

void Inspector::Keeper(int code, const Place& place) {
    That(std::ranges::count(kCharacterCodes, code) == 1, place, "{} is not a keeper's code", code);
}

void Inspector::Item(int code, int quantity, const Place& place) {
    // An item may be known from any of three sources, so a costume needs no row in ITEM to count.
    const bool exists = std::ranges::count(kBuiltInItems, code) == 1 ||
                        m_Design.items.Find(&ItemTableData::ITEM_CODE, code) ||
                        m_Design.costumes.Find(&CostumeTableData::ITEM_CODE, code);
    That(exists, place, "there is no item {}", code);
    That(quantity > 0, place, "the QTY of item {} must be above 0", code);
}

void Inspector::PlainItem(int code, int quantity, const Place& place) {
    using enum ItemTableData::kTYPE;
    Item(code, quantity, place);
    // A code without a row in ITEM has no type and passes here.
    for (const auto type : {RandomPuzzleBox, RandomGiftBox, SelectGiftBox, Card})
        That(!m_Design.IsItemOfType(code, type), place, "item {} is a box or a card, and is useless given here", code);
}

} // namespace Pack::Tables
