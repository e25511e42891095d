// Rewards for coming back, following, sharing and the puzzle.

#include "player/network/Requests.h"

using namespace Constants;
using namespace Requests;

namespace {

/// The save's field for one kind of share on one service.
std::string ShareField(kSHARE_TYPE type, const std::string& what) {
    // Twitter's fields carry no service name: "ILLU" becomes SHARED_ILLU for Twitter and
    // SHARED_INSTAGRAM_ILLU for Instagram.
    return (type == kSHARE_TYPE::Twitter ? "SHARED_" : "SHARED_INSTAGRAM_") + what;
}

} // namespace

// Completes a caller's packet with a ruby reward. The packet is taken by value because the ruby
// total is added to it here. With 100 rubies held and a reward of 20, the packet says 120, while
// the step adds 20 to the record.
void NetworkManager::ReqRubyReward(UpdatePacket packet, int ruby, const Action& callback) {
    packet.AddJsonNode(Rubies(ruby));
    ReqUpdateUserData(packet, [&] {
        AddItem(Rubies(ruby));
        Invoke(callback);
    });
}

void NetworkManager::ReqGetAttendanceReward(int qty, const Action& callback) {
    UpdatePacket packet{{"ATTENDANCE_DT", Now()}, {"LIMITED_AD_VIEW", 0}};
    // Logged before the reward is applied, so BEFORE_RUBY holds the balance without it.
    packet.AddLogJson(kLOG::ObtainAttendance, kITEM_RUBY, qty);
    ReqRubyReward(std::move(packet), qty, callback);
}

void NetworkManager::ReqObtainDailyReward(const SHOP_DATA& data, const Action& callback) {
    UpdatePacket packet;
    packet.AddJsonNode(data.DAILY_REWARD);
    packet["DAILY_REWARD"]["OBTAIN_DT"] = Key(Now());
    packet.AddLogJson(kLOG::ObtainDailyReward, data.AOS_ID, 1);
    ReqUpdateUserData(packet, [&] {
        AddItem(data.DAILY_REWARD, false);
        // UpdateUserData does not read this section of the packet, so the claim time has to be set
        // in the record as well.
        Record().DAILY_REWARD.OBTAIN_DT = Now();
        Invoke(callback);
    });
}

void NetworkManager::ReqSNSReward(const SHOP_DATA& data, kPAY_WAY payWay, const Action& callback) {
    UpdatePacket packet;
    packet.AddJsonNode(data.ITEM);
    // Any way of paying other than Twitter is filed under FACEBOOK_LIKE.
    packet[payWay == kPAY_WAY::Twitter ? "TWITTER_FOLLOW" : "FACEBOOK_LIKE"] = Now();
    ReqUpdateUserData(packet, [&] {
        AddItem(data.ITEM, false);
        Invoke(callback);
    });
}

void NetworkManager::ReqSharedIllu(kSHARE_TYPE type, int endingIndex, const Action& callback) {
    UpdatePacket packet;
    // The time is stored under the ending's index, so sharing one ending leaves the entries of the
    // others alone.
    packet[ShareField(type, "ILLU")][Key(endingIndex)] = Now();
    ReqRubyReward(std::move(packet), Tables().GetValue(kIVALUE_SHARED_ILLU_REWARD), callback);
}

void NetworkManager::ReqSharedPuzzleIllu(kSHARE_TYPE type, const Action& callback) {
    // There is a single puzzle picture to share, so the field holds the time itself, without a key
    // below it.
    ReqRubyReward({{ShareField(type, "PUZZLE"), Now()}}, Tables().GetValue(kIVALUE_SHARED_PUZZLE_REWARD), callback);
}

void NetworkManager::ReqSharedClothes(kSHARE_TYPE type, int clothesCode, const Action& callback) {
    UpdatePacket packet;
    packet[ShareField(type, "CLOTHES")][Key(clothesCode)] = Now();
    ReqRubyReward(std::move(packet), Tables().GetValue(kIVALUE_SHARED_CLOTHES_REWARD), callback);
}

// Puts the reward into the mailbox instead of granting it, so the items are counted when the mail
// is obtained. No packet is built here: the record is edited directly.
void NetworkManager::ReqObtainPuzzleReward(const std::vector<ITEM_DATA>& rewardList, const Action& callback) {
    MAIL_DATA mail;
    mail.MAIL_ID = Now();
    mail.TYPE = MAIL_DATA::kTypePuzzleReward;
    mail.REWARD = rewardList;

    // Covers the whole change: the flag, the mail and whatever the callback does. The explicit
    // save comes last so that it includes all three.
    const SaveBatch batch;
    Record().REWARD_PUZZLE = 1;
    Player().AddMail(mail);
    Invoke(callback);
    Player().SaveGameData();
}

// Quantities in exchangeDic are positive and are negated on both sides: by hand for the packet,
// and through the minus flag for the record. With 5 of a piece held and 2 exchanged, the packet
// says 3 and the record loses 2.
void NetworkManager::ReqExchangePuzzlePiece(const ItemCounts& exchangeDic, const Action& callback) {
    const ITEM_DATA reward = Rubies(Tables().GetValue(kIVALUE_PUZZLE_CHANGE_REWARD));
    UpdatePacket packet;
    packet.AddJsonNode(reward);
    for (const auto& [piece, qty] : exchangeDic)
        packet.AddJsonNode(piece, -qty);
    ReqUpdateUserData(packet, [&] {
        AddItem(reward);
        AddItem(exchangeDic, true);
        Invoke(callback);
    });
}
