// Merging the parts of an update packet into the save record.

#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "player/Rows.h"
#include "player/data/Sections.h"

using namespace Sections;

namespace {

/// Writes an entry onto the element that has the same key, or appends a new element made from it. Gives that element,
/// or null for a malformed entry.
template <class Element>
Element* MergeEntry(std::vector<Element>& list, const Json& entry, const char* keyName, int Element::* key) {
    // The entry is read twice. Reading it into a scratch element first shows whether it is well
    // formed and gives its key, so a malformed entry changes nothing in the list.
    Element fresh;
    if (!Overwrite(entry, fresh))
        return nullptr;
    // An entry that does not name its key is appended, since the scratch element then holds just
    // the default key, which could match an unrelated row.
    Element* known = Member(entry, keyName).is_null() ? nullptr : Rows::Find(list, key, fresh.*key);
    if (!known)
        return &list.emplace_back(std::move(fresh));
    // Only the fields that the entry names are written, so the rest of the row keeps its values.
    Overwrite(entry, *known);
    return known;
}

// The section's own keys are ignored: the INDEX inside each entry picks the row, so keyed objects
// and arrays merge alike.
template <class Element>
void MergeByIndex(std::vector<Element>& list, const Json& section) {
    ForEachEntry(section, [&](const auto&, const Json& entry) { MergeEntry(list, entry, "INDEX", &Element::INDEX); });
}

void MergeCharacter(std::vector<UserDMCharacterData>& list, const Json& entry) {
    // SELECT is held back and merged answer by answer, so that earlier answers stay. The pointer
    // remains valid meanwhile, because the loop below grows the character's own list and not the
    // one that holds the character.
    auto* character = MergeEntry(list, Without(entry, {"SELECT"}), "CHAR_CODE", &UserDMCharacterData::CHAR_CODE);
    if (!character)
        return;
    ForEachEntry(Member(entry, "SELECT"), [character](const auto&, const Json& answer) {
        MergeEntry(character->SELECT, answer, "SELECT_INDEX", &UserDMSelectData::SELECT_INDEX);
    });
}

} // namespace

Status Sections::ReadItemCounts(std::vector<ITEM_DATA>& list, const Json& section) {
    // Changes go to a copy that replaces the list at the end, so a count that cannot be read
    // halfway through leaves no partial update.
    std::vector<ITEM_DATA> changed = list;
    for (const auto& entry : section.items()) {
        const std::optional<int> code = ParseInt(entry.key());
        if (!code)
            continue;
        const Result<int> count = FromJson<int>(entry.value());
        if (!count)
            return Failure{"the count of item " + entry.key() + ": " + count.Error()};
        // The count replaces the old one and is not added to it: a row with 3 that is sent 5 ends
        // at 5. A count of 0 keeps the row.
        if (ITEM_DATA* item = Rows::Find(changed, &ITEM_DATA::ITEM_CODE, *code))
            item->QTY = *count;
        else
            changed.push_back({*code, *count});
    }
    list = std::move(changed);
    return {};
}

Status DataManager::ParseToItem(std::vector<ITEM_DATA>& list, const Json& node) {
    // A missing section counts as success and sends no request, so a caller can pass an optional
    // one unchecked.
    if (node.is_null())
        return {};
    Status status = ReadItemCounts(list, node);
    if (status)
        NetworkManager::Instance().ReqCancleBan({});
    return status;
}

void DataManager::ParseToDM(const Json& node) {
    UserDMData& chats = m_GameData.DM;
    // The result is ignored on purpose of order alone: CHARACTER, PURCHASE and STORY are merged
    // row by row below even if the plain fields are malformed. AFFECTION is not merged here.
    Overwrite(Without(node, {"AFFECTION", "CHARACTER", "PURCHASE", "STORY"}), chats);
    ForEachEntry(Member(node, "CHARACTER"),
                 [&](const auto&, const Json& entry) { MergeCharacter(chats.CHARACTER, entry); });
    MergeByIndex(chats.PURCHASE, Member(node, "PURCHASE"));
    MergeByIndex(chats.STORY, Member(node, "STORY"));
}

void DataManager::ParseToCard(const Json& cardNode) {
    UserCardData& cards = m_GameData.CARD;
    Overwrite(Without(cardNode, {"CARD_INFO", "STORY"}), cards);
    MergeByIndex(cards.CARD_INFO, Member(cardNode, "CARD_INFO"));
    MergeByIndex(cards.STORY, Member(cardNode, "STORY"));
}
