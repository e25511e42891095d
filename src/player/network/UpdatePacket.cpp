/*
 * Builds the Json packet that describes one change to the save. The item methods end in
 * SetItemCount, which stores totals and not differences: they read the present count from
 * DataManager and add the change. A packet therefore has to be filled before the record is
 * changed, or the change would be counted twice. Nothing here alters the record; that is left to
 * NetworkManager, which receives the finished root. The free functions at the end build the small
 * nodes that the methods and the requests put in.
 */
#include "player/network/UpdatePacket.h"

#include "player/Counts.h"
#include "player/DataManager.h"
#include "player/GameTime.h"

void UpdatePacket::AddJsonNode(int itemCode, int change) {
    // Added in 64 bits, so that a large count cannot overflow before SetItemCount clamps it.
    SetItemCount(itemCode, std::int64_t{DataManager::Instance().GetItemCount(itemCode)} + change);
}

void UpdatePacket::AddJsonNode(std::optional<ITEM_DATA> reward) {
    if (reward)
        AddJsonNode(reward->ITEM_CODE, reward->QTY);
}

void UpdatePacket::AddJsonNode(const std::vector<ITEM_DATA>& rewards) {
    for (const ITEM_DATA& reward : rewards)
        AddJsonNode(reward);
}

void UpdatePacket::AddJsonNode(const ItemCounts& changes) {
    for (const auto& [itemCode, change] : changes)
        AddJsonNode(itemCode, change);
}

void UpdatePacket::SetItemCount(int itemCode, std::int64_t count) {
    if (itemCode != 0)
        m_Root["ITEM_LIST"][Key(itemCode)] = ClampToInt(count);
}

// With 50 held, 5 used so far and a price of 20, ITEM_LIST gets 30 and USED_ITEM gets 25.
void UpdatePacket::AddSpending(ITEM_DATA price) {
    AddJsonNode(price.ITEM_CODE, -price.QTY);
    const std::int64_t spent = DataManager::Instance().GetUsedItemCount(price.ITEM_CODE);
    m_Root["USED_ITEM"][Key(price.ITEM_CODE)] = ClampToInt(spent + price.QTY);
}

void UpdatePacket::AddRandomBox(int rndBoxCode) {
    if (rndBoxCode != 0)
        m_Root["RND_BOX_LIST"][Key(rndBoxCode)] = GameTime::Now();
}

void UpdatePacket::AddCardJson(int cardCode) {
    Json card = {{"INDEX", cardCode}};
    // A new card gets its starting values. For a card already owned they are left out, so the
    // entry carries no reset of its progress.
    if (!DataManager::Instance().GetUserCardData(cardCode))
        card.update({{"EXP", 0}, {"ORDER", 1}, {"LEVEL", 1}});
    AddChildNode(m_Root["CARD"]["CARD_INFO"], "INDEX", std::move(card));
}

void UpdatePacket::AddJsonObject(const std::string& field, Json object) {
    if (!object.is_null())
        m_Root[field] = std::move(object);
}

// A packet holds one log, so a second call replaces the first. The balances are read from the
// record and are those before the change.
void UpdatePacket::AddLogJson(kLOG name, std::int64_t getItemCode, int getItemQty, ITEM_DATA price) {
    const DataManager& player = DataManager::Instance();
    Json log = {{"BEFORE_HINT", player.Hint()},
                {"BEFORE_TICKET", player.Ticket()},
                {"BEFORE_RUBY", player.Ruby()},
                {"NAME", EnumName(name)},
                {"DT", GameTime::Now()}};
    // Written as null first, so that each log has the same fields whichever of them are filled in
    // below.
    for (const char* key : {"TAG", "KEY", "VALUE", "MAIL_ID", "GET_ITEM", "GET_ITEM_QTY", "PAY_ITEM", "PAY_ITEM_QTY"})
        log[key] = nullptr;

    // For a mail the number is the mail's id, not an item code, so GET_ITEM stays null.
    if (name == kLOG::ObtainMail)
        log["MAIL_ID"] = Key(getItemCode);
    else
        log.update({{"GET_ITEM", getItemCode}, {"GET_ITEM_QTY", getItemQty}});

    // A price above the count held marks both the log and the packet with IS_BAN and leaves the
    // PAY fields null. With 10 rubies and a price of 30, no payment is logged. Code 0 means that
    // nothing is paid.
    if (price.ITEM_CODE != 0 && player.GetItemCount(price.ITEM_CODE) < price.QTY) {
        log["IS_BAN"] = true;
        m_Root["IS_BAN"] = true;
    } else if (price.ITEM_CODE != 0) {
        log.update({{"PAY_ITEM", price.ITEM_CODE}, {"PAY_ITEM_QTY", price.QTY}});
    }
    m_Root["LOG"] = std::move(log);
}

Json CreateJsonObject(const std::string& key, std::int64_t value) {
    // The null for a value of 0 is what AddJsonObject looks for when it leaves a field out.
    return value == 0 ? Json() : Json::object({{key, value}});
}

Json& AddChildNode(Json& section, const std::string& keyField, Json entry) {
    // Taken before the entry is moved away. The key is the field's Json text, so an INDEX of 7
    // gives "7", and an entry already under that key is replaced.
    const std::string key = WriteJson(Member(entry, keyField));
    section[key] = std::move(entry);
    return section;
}

Json CreateCardNode(int index) {
    return {{"INDEX", index}, {"EXP", 0}, {"LEVEL", 1}, {"ORDER", 1}, {"IS_CHECK", false}};
}
