// Chat progress.

#include "player/Rows.h"
#include "player/network/Requests.h"

using namespace Requests;

namespace {

// The fields must include CHAR_CODE, by which MergeCharacter finds the row to update.
void AddCharacter(UpdatePacket& packet, Json fields) {
    AddChildNode(packet["DM"]["CHARACTER"], "CHAR_CODE", std::move(fields));
}

} // namespace

void NetworkManager::ReqDMStory(const DMStorySeqData& data, bool isClear, const Action& callback) {
    const int charCode = data.GROUP.MAIN;
    std::vector<ITEM_DATA> rewards;

    UpdatePacket packet;
    // Only a cleared story is recorded and rewarded. The character goes back to the start either
    // way.
    if (isClear) {
        AddChildNode(packet["DM"]["STORY"], "INDEX", {{"DT", Now()}, {"INDEX", data.INDEX}});
        for (const QtyData& reward : data.REWARD) {
            // The reward is stored for the callback and passed to the packet in one step, so both
            // work from the same rows.
            packet.AddJsonNode(rewards.emplace_back(ITEM_DATA{reward.INDEX, reward.QTY}));
            packet.AddLogJson(kLOG::ObtainDMEndingReward, reward.INDEX, reward.QTY);
        }
    }
    // GROUP 1 and ORDER 1 are the start of the chat, and the affection in QTY drops to 0. The null
    // SELECT names no answers to merge, so the old ones are cleared in the callback.
    AddCharacter(packet, {{"CHAR_CODE", charCode}, {"SELECT", nullptr}, {"QTY", 0}, {"GROUP", 1}, {"ORDER", 1}});

    ReqUpdateUserData(packet, [&] {
        AddItem(rewards, false);
        // A merge never removes anything.
        if (auto* character = Rows::Find(Record().DM.CHARACTER, &UserDMCharacterData::CHAR_CODE, charCode))
            character->SELECT.clear();
        // The caller's action runs before the list screen is told to refresh, so the refresh comes
        // after whatever that action changes.
        Invoke(callback);
        Screens().Notify<UIDMList>(DMListNotify::UpdateLockSlot);
        Screens().Notify<UIDMList>(DMListNotify::ResetScrollView);
    });
}

void NetworkManager::ReqDMFinish(int charCode, int order, const Action& callback) {
    const int next = order + 1;
    UpdatePacket packet;
    // The group is looked up for the next step and not the finished one: finishing order 4 stores
    // order 5 with the group of 5. Affection and answers are not named and so stay.
    AddCharacter(packet,
                 {{"CHAR_CODE", charCode}, {"ORDER", next}, {"GROUP", Tables().GetOrderDMGroupCode(charCode, next)}});
    ReqUpdateUserData(packet, callback);
}

void NetworkManager::ReqDMSelect(const DMSelectData& data, const Action& callback) {
    // QTY is the new total: an affection of 10 and an answer worth 2 send 12.
    Json character = {{"CHAR_CODE", data.TARGET}, {"QTY", Player().GetUserDMAffection(data.TARGET) + data.QTY}};
    // The answer sits under SELECT with its own index, so it is merged beside earlier ones. Giving
    // the same answer again updates its time and adds no second row.
    AddChildNode(character["SELECT"], "SELECT_INDEX", {{"DT", Now()}, {"SELECT_INDEX", data.SELECT_INDEX}});
    UpdatePacket packet;
    AddCharacter(packet, std::move(character));
    ReqUpdateUserData(packet, callback);
}

void NetworkManager::ReqDMPurchase(int index, int pay, const Action& callback) {
    UpdatePacket packet;
    AddChildNode(packet["DM"]["PURCHASE"], "INDEX", {{"DT", Now()}, {"INDEX", index}});
    // The balance takes the price as a negative amount, while the log entry below takes it as a
    // positive one.
    packet.AddJsonNode(Rubies(-pay));
    packet.AddLogJson(kLOG::BuyDM, index, 1, Rubies(pay));
    ReqUpdateUserData(packet, [&] {
        // Unlike other prices, this one does not count towards the total spent.
        AddItem(Rubies(-pay));
        Services().OnRubyUsed.Raise(kUSE_RUBY_TYPE::dm_play);
        Invoke(callback);
    });
}

void NetworkManager::ReqFinishedDMTutorial() {
    const int itemCode = Tables().GetValue(Constants::kIVALUE_DM_TUTORIAL_REWARD);
    UpdatePacket packet;
    // The time marks the tutorial as finished; ReqResetDMTutorial puts 0 back.
    packet["DM"]["TUTORIAL"] = Now();
    packet.SetItemCount(itemCode, 1);
    packet.AddLogJson(kLOG::ObtainDMTutorialReward, itemCode, 1);
    ReqUpdateUserData(packet, [&] { AddItem(itemCode, 1); });
}
