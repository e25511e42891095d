// The hallway quest. These requests take the overwrite path: the packet is the whole change.

#include "player/network/AdCounter.h"
#include "player/network/Requests.h"

using namespace Constants;
using namespace Requests;

namespace {

/// A value of the table that is in seconds, as game time.
std::int64_t Duration(int valueId) {
    return Tables().GetValue(valueId) * GameTime::kSecond;
}

/// Unlike other prices, a quest's never takes the rubies below 0.
void AddQuestPrice(UpdatePacket& packet, int price) {
    packet.AddSpending(Rubies(price));
    if (Player().Ruby() < price)
        packet.SetItemCount(kITEM_RUBY, 0);
}

void AnnounceProgress(const Action& callback) {
    Screens().Notify<UILobby>(LobbyNotify::UpdateQuestProgress);
    Invoke(callback);
}

} // namespace

void NetworkManager::ReqStartQuest(const Action& callback) {
    UpdatePacket packet;
    // The end lies one lead time from now, and the place stays the one already drawn.
    packet["QUEST"] = {
        {"EDDT", Key(Now() + Duration(kIVALUE_QUEST_LEAD_SEC))}, {"AD_EDDT", 0}, {"INDEX", Record().QUEST.INDEX}};
    OnUpdateUserData(packet, [&] { AnnounceProgress(callback); });
}

// Shortens the wait by moving the stored end time, not by counting anew from now, so repeated
// reductions add up.
void NetworkManager::ReqReductionQuestByRuby(int price, const Action& callback) {
    UpdatePacket packet;
    packet["QUEST"]["EDDT"] = Key(Record().QUEST.EDDT - Duration(kIVALUE_QUEST_REDUCTION_SEC_FOR_RUBY));
    AddQuestPrice(packet, price);
    // Reads the balance in the record, which is still unspent at this point. A price above that
    // balance makes the log step set IS_BAN in the packet.
    packet.AddLogJson(kLOG::QuestReduction, 0, 0, Rubies(price));
    OnUpdateUserData(packet, [&] {
        AnnounceProgress(callback);
        Services().OnRubyUsed.Raise(kUSE_RUBY_TYPE::school_time);
    });
}

void NetworkManager::ReqReductionQuestByAd(const Action& callback) {
    UpdatePacket packet;
    // The first time brings the end of the quest closer; the second is set one advertising delay
    // ahead of now.
    packet["QUEST"] = {{"EDDT", Record().QUEST.EDDT - Duration(kIVALUE_QUEST_REDUCTION_SEC_FOR_AD)},
                       {"AD_EDDT", Key(Now() + Duration(kIVALUE_AD_DELAY))}};
    // Has to come before the packet is applied, as it works on the packet. Report belongs in the
    // end step, which is skipped if the packet cannot be applied.
    kVideoCompleted.Raise(packet);
    OnUpdateUserData(packet, [&] {
        kVideoCompleted.Report();
        AnnounceProgress(callback);
    });
}

// A price of 0 means that the change is paid for with a video, which sets the next AD_EDDT. A
// positive price is taken in rubies and logged, and leaves AD_EDDT alone.
void NetworkManager::ReqChangeQuestPlace(int price, const Action& callback) {
    // Drawn once and kept, so that the packet and the log name the same place.
    const int place = Tables().GetRandomQuestIndex(Record().QUEST.INDEX);
    UpdatePacket packet;
    packet["QUEST"]["INDEX"] = place;
    if (price == 0)
        packet["QUEST"]["AD_EDDT"] = Key(Now() + Duration(kIVALUE_QUEST_CHANGE_AD_VIEW_DELAY));
    if (price > 0) {
        AddQuestPrice(packet, price);
        packet.AddLogJson(kLOG::QuestChange, place, 1, Rubies(price));
    }
    // A paid change counts as a video too.
    kVideoCompleted.Raise(packet);
    OnUpdateUserData(packet, [&] {
        kVideoCompleted.Report();
        if (price > 0)
            Services().OnRubyUsed.Raise(kUSE_RUBY_TYPE::school_change);
        Invoke(callback);
    });
}

void NetworkManager::ReqEndQuest(int newQuestIndex, ItemQtyData rewardData, const Action& callback) {
    UpdatePacket packet;
    packet["QUEST"] = {{"INDEX", newQuestIndex}, {"AD_EDDT", 0}, {"EDDT", 0}};
    // The reward is named in the packet alone. Overwriting the record already grants it, so an
    // AddItem in the end step would count it twice.
    if (!rewardData.IsEmpty())
        packet.AddJsonNode(rewardData.ITEM_CODE, rewardData.QTY);
    packet["HALLWAY_DATA"] = nullptr;
    packet.AddLogJson(kLOG::QuestComplete, rewardData.ITEM_CODE, rewardData.QTY);
    OnUpdateUserData(packet, [&] { AnnounceProgress(callback); });
}
