// The mailbox.

#include "player/network/Requests.h"

using namespace Requests;

void NetworkManager::ReqOpenMail(MAIL_DATA& data, const Action& callback) {
    // A time of 0 marks a mail as unopened. An opened one is not saved again, but its callback
    // still runs.
    if (data.OPEN_DT != 0) {
        Invoke(callback);
        return;
    }
    UpdatePacket packet;
    packet["MAIL"][Key(data.MAIL_ID) + "/OPEN_DT"] = Now();
    // The step runs before ReqUpdateUserData returns, so it can hold the caller's mail by
    // reference. It stamps that object first, then the entry in the mailbox, which can be a
    // separate object or be absent, as for the parcel that GrantRewardDirectly opens.
    ReqUpdateUserData(packet, [&] {
        data.OPEN_DT = Now();
        // Ids are times, so a purchase's parcel can share one with a mail that it has nothing to do with.
        if (MAIL_DATA* listed = Player().GetMailData(data.MAIL_ID); listed && listed->TYPE == data.TYPE)
            listed->OPEN_DT = data.OPEN_DT;
        Invoke(callback);
    });
}

void NetworkManager::ReqObtainMail(const MAIL_DATA& mailData, const std::vector<ITEM_DATA>& rewardList,
                                   const Action& callback) {
    UpdatePacket packet;
    packet["MAIL"][Key(mailData.MAIL_ID) + "/OBTAIN_DT"] = Now();
    for (const ITEM_DATA& reward : rewardList) {
        // A card goes into the packet's CARD section, which UpdateUserData reads into the record.
        // Other rewards go in as item totals, which the step below has to add to the record
        // itself.
        if (Tables().IsCard(reward.ITEM_CODE))
            packet.AddCardJson(reward.ITEM_CODE);
        else
            packet.AddJsonNode(reward);
    }
    packet.AddLogJson(kLOG::ObtainMail, mailData.MAIL_ID, 0);
    ReqUpdateUserData(packet, [&] {
        // A card is counted as an item too.
        AddItem(rewardList, false);
        Screens().Notify<UICardList>(CardListNotify::RefreshCard);
        Invoke(callback);
    });
}

void NetworkManager::ReqRemoveMail(const MAIL_DATA& data) {
    UpdatePacket packet;
    packet["MAIL"][Key(data.MAIL_ID)] = nullptr;
    ReqUpdateUserData(packet, [&] {
        // Since data may refer to the very entry being removed, nothing reads it after this call.
        Player().RemoveMail(data);
        Screens().Pop<UIMailPopup>();
        Screens().Notify<UIMail>(MailNotify::Refresh);
    });
}

void NetworkManager::ReqCleanMail(const Action& callback) {
    UpdatePacket packet;
    for (const MAIL_DATA& mail : Record().MAIL) {
        if (DataManager::IsExpiredMail(mail))
            packet["MAIL"][Key(mail.MAIL_ID)] = nullptr;
    }
    // The MAIL section appears with the first expired mail, so an empty root means that there is
    // nothing to save.
    if (packet.Root().empty())
        Invoke(callback);
    else
        ReqUpdateUserData(packet, callback);
}
