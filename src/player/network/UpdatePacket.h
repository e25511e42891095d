#pragma once

#include "engine/json/JsonTree.h"
#include "framework/core/Namespaces.h"
#include "player/network/RequestKinds.h"
#include "player/records/ItemData.h"

#include <optional>

/// The description of one transaction: a JSON object keyed by the save record's field names. Item counts in it are
/// absolute, worked out from the record as it stands, so a packet is built before anything changes.
class UpdatePacket {
public:
    UpdatePacket() = default;
    UpdatePacket(Json::initializer_list_t fields) : m_Root(Json::object(fields)) {}

    Json& operator[](const std::string& field) { return m_Root[field]; }
    const Json& Root() const { return m_Root; }

    /// Each names in "ITEM_LIST" the count that an item will have after a change.
    void AddJsonNode(int itemCode, int change);
    void AddJsonNode(std::optional<ITEM_DATA> reward);
    void AddJsonNode(const std::vector<ITEM_DATA>& rewards);
    void AddJsonNode(const ItemCounts& changes);
    void SetItemCount(int itemCode, std::int64_t count);
    /// The lower count, and in "USED_ITEM" the higher total spent.
    void AddSpending(ITEM_DATA price);
    /// Nothing for the code 0.
    void AddRandomBox(int rndBoxCode);
    /// Gives the player a card at level 1. One that is owned already keeps its progress.
    void AddCardJson(int cardCode);
    /// Leaves a null object out.
    void AddJsonObject(const std::string& field, Json object);

    /// Names the transaction, in place of an earlier name, and marks the packet "IS_BAN" when the player cannot pay.
    void AddLogJson(kLOG name, std::int64_t getItemCode, int getItemQty, ITEM_DATA price = {});

private:
    Json m_Root = Json::object();
};

/// A number as the text of a key or of a time.
inline std::string Key(std::integral auto number) {
    return std::to_string(number);
}

/// The object {key: value}; null when the value is 0.
Json CreateJsonObject(const std::string& key, std::int64_t value);
/// Files an entry in a section under the value of one of its own fields.
Json& AddChildNode(Json& section, const std::string& keyField, Json entry);
/// A card at level 1 that the player has not looked at.
Json CreateCardNode(int index);
