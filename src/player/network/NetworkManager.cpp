// The two ways to apply a packet, and the item grants.

#include "player/Counts.h"
#include "player/network/Requests.h"

using namespace Constants;
using namespace Requests;

namespace {

// Items other than these three have no counter in the top bar and pass without effect.
void RefreshCounter(int itemCode) {
    if (itemCode == kITEM_HINT)
        Screens().Notify<UIAsset>(AssetNotify::UpdateHint);
    else if (itemCode == kITEM_RUBY)
        Screens().Notify<UIAsset>(AssetNotify::UpdateRuby);
    else if (itemCode == kITEM_TICKET)
        Screens().Notify<UIAsset>(AssetNotify::UpdateTicket);
}

void RefreshTopBar() {
    for (const int itemCode : {kITEM_HINT, kITEM_RUBY, kITEM_TICKET})
        RefreshCounter(itemCode);
}

} // namespace

// On this path the packet mainly informs the subscribers of OnPacket, who get it before the record
// changes. UpdateUserData takes just DM, CARD and IS_BAN from it, so applyStep must make each
// other change to the record. The step has run by the time this returns, which is why callers can
// capture locals by reference.
void NetworkManager::ReqUpdateUserData(const UpdatePacket& packet, const Action& applyStep) {
    const SaveBatch batch;
    OnPacket.Raise(packet.Root());
    UpdateUserData(packet.Root(), applyStep);
    Player().SaveGameData();
}

void NetworkManager::UpdateUserData(const Json& packet, const Action& applyStep) {
    Player().ParseToDM(Member(packet, "DM"));
    Player().ParseToCard(Member(packet, "CARD"));
    // A packet without a boolean here leaves the ban flag as it was.
    if (const Json& ban = Member(packet, "IS_BAN"); ban.is_boolean())
        Record().IS_BAN = ban.get<bool>();
    Invoke(applyStep);
    // Comes after the step, so that the counters show the amounts it has granted or spent.
    RefreshTopBar();
}

// Here the packet itself is written over the record, so endStep must not grant or spend again what
// the packet holds. If the packet cannot be applied, endStep, the top bar and the save are all
// skipped.
void NetworkManager::OnUpdateUserData(const UpdatePacket& packet, const Action& endStep) {
    const SaveBatch batch;
    OnPacket.Raise(packet.Root());
    if (const Status status = JsonOverwrite(packet.Root(), endStep); !status) {
        Log::Error("[Network] A packet cannot be applied: {}", status.Error());
        return;
    }
    RefreshTopBar();
    Player().SaveGameData();
}

Status NetworkManager::JsonOverwrite(const Json& packet, const Action& endStep) {
    // Items come first: taking them clears the ban flag, which the rest of the packet may have to set again.
    Status status = DataManager::ParseToItem(Record().ITEMS, Member(packet, "ITEM_LIST"));
    if (status)
        status = DataManager::ParseToItem(Record().USED_ITEMS, Member(packet, "USED_ITEM"));
    if (status)
        status = Player().OverwriteUserData(packet);
    if (status)
        Invoke(endStep);
    return status;
}

void NetworkManager::ReqCancleBan(const std::vector<int>& selectList) {
    UpdatePacket packet{{"IS_BAN", false}};
    for (const int itemCode : selectList)
        packet.SetItemCount(itemCode, 1);
    ReqUpdateUserData(packet, {});
}

void NetworkManager::AddItem(int itemCode, int qty) {
    // Code 0 stands for no item. A negative quantity passes and takes items away.
    if (itemCode == 0 || qty == 0)
        return;
    Player().AddItem(itemCode, qty);
    RefreshCounter(itemCode);
}

void NetworkManager::AddItem(Reward data) {
    if (data)
        AddItem(data->ITEM_CODE, data->QTY);
}

void NetworkManager::AddItem(const std::vector<ITEM_DATA>& list, bool isMinus) {
    for (const ITEM_DATA& item : list)
        AddItem(item.ITEM_CODE, isMinus ? -item.QTY : item.QTY);
}

void NetworkManager::AddItem(const ItemCounts& dic, bool minus) {
    // Goes to the player data directly, without a counter refresh for each item. Inside an apply
    // step, UpdateUserData refreshes the top bar afterwards.
    for (const auto& [itemCode, qty] : dic)
        Player().AddItem(itemCode, minus ? -qty : qty);
}

void NetworkManager::SetItem(int itemCode, int qty) {
    // Works by the difference: with 5 held and a target of 2 it adds -3, and an equal count gives
    // 0, which AddItem ignores. The subtraction is done in 64 bits so that it cannot overflow
    // before the clamp.
    AddItem(itemCode, ClampToInt(std::int64_t{qty} - Player().GetItemCount(itemCode)));
}

// Keeps two figures in step: the amount held goes down and the running total of used items goes up
// by the same quantity. UpdatePacket::AddSpending writes the same pair into a packet.
void NetworkManager::Spend(ITEM_DATA price) {
    AddItem(price.ITEM_CODE, -price.QTY);
    Player().AddUsedItemCount(price.ITEM_CODE, price.QTY);
}
