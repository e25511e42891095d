// The card collection.

#include "player/network/Requests.h"

using namespace Requests;

namespace {

// The fields must include INDEX, by which ParseToCard finds the row. Without it the merge would
// append a new card instead of updating the known one.
void AddCard(UpdatePacket& packet, Json fields) {
    AddChildNode(packet["CARD"]["CARD_INFO"], "INDEX", std::move(fields));
}

} // namespace

void NetworkManager::ReqFinishedCard(int storyIndex, const Action& callback) {
    const int rubies = Tables().GetValue(Constants::kIVALUE_CARD_REWARD_RUBY);
    UpdatePacket packet;
    // The story leads to its card group, and that to the player's card, whose ORDER moves on by
    // one, for example from 2 to 3. If the player has no such card, a warning is logged, and the
    // story and its rubies still go into the packet.
    if (const UserCardInfoData* card = Player().GetUserCardData(Tables().GetIndexCardGroupIndex(storyIndex)))
        AddCard(packet, {{"INDEX", card->INDEX}, {"ORDER", card->ORDER + 1}});
    else
        Log::Warning("[Card] The story {} belongs to none of the player's cards", storyIndex);
    AddChildNode(packet["CARD"]["STORY"], "INDEX", {{"INDEX", storyIndex}, {"DT", Now()}});
    packet.AddLogJson(kLOG::ObtainCardStoryReward, Constants::kITEM_RUBY, rubies);
    ReqRubyReward(std::move(packet), rubies, callback);
}

void NetworkManager::ReqCardExpUp(int itemCode, const std::vector<ITEM_DATA>& itemList, int afterLevel, int afterExp,
                                  const Action& callback) {
    UpdatePacket packet;
    for (const ITEM_DATA& material : itemList)
        packet.AddJsonNode(material.ITEM_CODE, -material.QTY);
    // Level and experience are the final values worked out by the caller, not increases.
    AddCard(packet, {{"INDEX", itemCode}, {"LEVEL", afterLevel}, {"EXP", afterExp}});
    ReqUpdateUserData(packet, [&] {
        AddItem(itemList, true);
        Invoke(callback);
    });
}

void NetworkManager::ReqCompleteCardTutorial(const std::vector<QtyData>& rewardData, const Action& callback) {
    UpdatePacket packet;
    // The time marks the tutorial as finished, even if there are no reward cards.
    // ReqResetCardTutorial writes 0 here.
    packet["CARD"]["TUTORIAL"] = Now();
    for (const QtyData& card : rewardData) {
        packet.AddCardJson(card.INDEX);
        packet.AddLogJson(kLOG::ObtainCardTutorialReward, card.INDEX, 1);
    }
    ReqUpdateUserData(packet, callback);
}

void NetworkManager::ReqCardCheck(int itemCode, const Action& callback) {
    UpdatePacket packet;
    // Names nothing but the mark, so the merge leaves the card's level, experience and order
    // alone.
    AddCard(packet, {{"INDEX", itemCode}, {"IS_CHECK", true}});
    ReqUpdateUserData(packet, callback);
}
