// Shortcuts for testing the game by hand.

#include "player/Rows.h"
#include "player/ScriptTable.h"
#include "player/network/Requests.h"

using namespace Constants;
using namespace Requests;

namespace {

constexpr const char* kNothingToReset = "초기화 할 데이터가 없습니다!";

void CloseCardScreens() {
    Screens().Pop<UICardList>();
    Screens().Pop<UICardInfo>();
    Screens().Pop<UICardTutorial>();
}

} // namespace

void NetworkManager::ReqCheat(const Action& callback) {
    constexpr int kPlenty = 50000;
    constexpr int kAffection = 500;
    UpdatePacket packet;
    // Gifts, puzzle pieces and currencies are added to what the player has, so each use of the
    // cheat raises them further.
    for (const ItemTableData& gift : Tables().GetItemDatas(ItemTableData::kTYPE::Gift))
        packet.AddJsonNode(gift.ITEM_CODE, kPlenty);
    for (const ItemTableData& piece : Tables().GetItemDatas(ItemTableData::kTYPE::Puzzle))
        packet.AddJsonNode(piece.ITEM_CODE, 1);
    for (const int currency : {kITEM_HINT, kITEM_TICKET, kITEM_RUBY})
        packet.AddJsonNode(currency, kPlenty);
    // Set to a fixed count and not added, so repeating the cheat leaves it at 1. The same goes for
    // the affection below, which is stored under the character's code as if that were an item.
    packet.SetItemCount(kITEM_REMOVE_AD, 1);
    for (const int charCode : kCharacterCodes)
        packet.SetItemCount(charCode, kAffection);
    // Hands the packet straight to OnUpdateUserData, where the other shortcuts go through
    // ReqUpdateUserData.
    OnUpdateUserData(packet, callback);
}

void NetworkManager::ReqResetDMTutorial() {
    UpdatePacket packet;
    packet["DM"]["TUTORIAL"] = 0;
    // The reward's count goes to 0 along with the finish time, so that both parts of what
    // ReqFinishedDMTutorial writes are covered.
    packet.SetItemCount(Tables().GetValue(kIVALUE_DM_TUTORIAL_REWARD), 0);
    ReqUpdateUserData(packet, {});
}

// The next two ask for a removal, which the merge does not carry out.

void NetworkManager::ReqResetDMCharacter(int charCode) {
    const std::vector<UserDMCharacterData>& characters = Record().DM.CHARACTER;
    // Code 0 stands for all characters, so the test is then whether the list is empty. Any other
    // code needs a row of its own, or the toast is shown and nothing is sent.
    if (charCode == 0 ? characters.empty() : !Rows::Find(characters, &UserDMCharacterData::CHAR_CODE, charCode)) {
        ShowToast(kNothingToReset);
        return;
    }
    UpdatePacket packet;
    // Code 0 sends null for the whole section; another code sends an object with that one
    // character set to null.
    packet["DM"]["CHARACTER"] = charCode == 0 ? Json() : Json::object({{Key(charCode), nullptr}});
    ReqUpdateUserData(packet, {});
}

void NetworkManager::ReqResetDMPurchase() {
    if (Record().DM.PURCHASE.empty()) {
        ShowToast(kNothingToReset);
        return;
    }
    UpdatePacket packet;
    packet["DM"]["PURCHASE"] = nullptr;
    ReqUpdateUserData(packet, {});
}

void NetworkManager::ReqResetCardTutorial() {
    std::vector<int> cards;
    // Gathers the reward cards of all tutorial steps, for use both in the packet and in the
    // callback.
    for (const CardTutorialData& step : ReadScriptTable<CardTutorialData>("Scripts/Card/CARD_TUTORIAL"))
        std::ranges::transform(step.REWARD, std::back_inserter(cards), &QtyData::INDEX);

    UpdatePacket packet;
    packet["CARD"]["TUTORIAL"] = 0;
    for (const int card : cards)
        packet["CARD"]["CARD_INFO"][Key(card)] = nullptr;
    ReqUpdateUserData(packet, [&] {
        // The merge skips the null entries sent above, so the rows are removed from the save here.
        // This comes before the card screens are closed.
        std::erase_if(Record().CARD.CARD_INFO, [&](const auto& card) { return Rows::Contains(cards, card.INDEX); });
        CloseCardScreens();
    });
}

void NetworkManager::ResetCharCard(int shopIndex) {
    const std::optional<SHOP_DATA> row = Tables().GetIndexShopData(shopIndex);
    // An unknown shop index does nothing and shows no message.
    if (!row)
        return;
    UpdatePacket packet;
    // Unlike the tutorial reset, this removes no rows. Each card of the shop row is sent as a
    // fresh node, and the merge writes the fields it names over the card with the same INDEX, or
    // appends it if the player has none.
    for (const ITEM_DATA& card : row->ITEM)
        AddChildNode(packet["CARD"]["CARD_INFO"], "INDEX", CreateCardNode(card.ITEM_CODE));
    ReqUpdateUserData(packet, CloseCardScreens);
}
