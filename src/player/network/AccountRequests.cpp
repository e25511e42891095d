// Sign-in, the account, and the popups that end a sitting.

#include "framework/ui/UIPopup.h"
#include "framework/util/UtilManager.h"
#include "player/PurchaseCounters.h"
#include "player/network/Requests.h"

using namespace Requests;

namespace {

// This text is fetched with LocalText, while the two below go through BundleText.
constexpr int kLocalTextError = 600223;
constexpr int kTextSignedInElsewhere = 911012;
constexpr int kTextBanned = 600309;

/// For the popups that can only be confirmed, even before the bundles are there.
constexpr PopupOptions kUnavoidable{.isBundle = false, .back = PopupOptions::Back::Ignored};

// clang-format off
/// What the packet that drops an account names.
constexpr std::array kAccountFields{
    "ACTIVE_DT", "AD", "ATTENDANCE_DT", "CARD", "CONNECT_COUNT", "COUNTRY", "DM",
    "DT", "ENDING_LIST", "GMT", "HINT_AD_DT", "IS_BAN", "ITEM_LIST", "LAST_EPISODE_INDEX",
    "LIMITED_AD_VIEW", "LOG", "MAIL", "NICK", "NORMALIZATION", "PREV_NICK", "PUSH_TOKEN",
    "QUEST", "RND_BOX_LIST", "ROUND_OF_EPISODE", "SHOP_AD_DT", "USED_ITEM", "CRITICAL_LIST", "EQUIP_CLOTHES_CODE",
    "OFFERWALL", "PURCHASE", "PAYLOAD",
};
// clang-format on

void WriteToSupportAndQuit() {
    // The settings screen is pushed so that it can receive the notification, and popped again
    // straight after. KillApp has to stay last.
    Screens().Push<UIConfig>();
    Screens().Notify<UIConfig>(ConfigNotify::ContactUs);
    Screens().Pop<UIConfig>();
    UtilManager::KillApp();
}

} // namespace

void NetworkManager::Initialization() {
    // The handler goes through Instance() and captures nothing, so it holds no pointer to this
    // object. DisposeObject withdraws it by raising null.
    Services().OnPushTokenHandler.Raise([](const std::string& token) { Instance().ReqUpdatePushToken(token); });
}

void NetworkManager::DisposeObject() {
    Services().OnPushTokenHandler.Raise(nullptr);
}

void NetworkManager::ReqSignIn(kLOGIN_TYPE type) {
    // Stored first, because ReqGetAll reads it when it turns on automatic login.
    m_LoginType = type;
    Screens().Show<UINetworkProgress>();
    Screens().Notify<UINetworkProgress>(NetworkProgressNotify::DisconnectDownloadState);
    ReqGetAll(true);
}

void NetworkManager::ReqGetAll(bool success) {
    Screens().Notify<UINetworkProgress>(NetworkProgressNotify::ConnectDownloadState);
    // A failed sign-in takes down the progress screen and tells the title screen, without touching
    // automatic login or the user data.
    if (!success) {
        Screens().Hide<UINetworkProgress>();
        Screens().Notify<UITitle>(TitleNotify::LoginFailur);
        return;
    }
    Screens().Pop<UIGuestLoginPopup>();
    Player().SetAutoLogin(true, m_LoginType);
    Player().SetUserDataLocal();
}

void NetworkManager::SignOut() {
    RestartGame();
}

void NetworkManager::DropAccount(const Action& call) {
    UpdatePacket packet;
    // Each field is named with null. A merge skips nulls and so does not clear the save, which is
    // why ResetUserData follows in the callback.
    for (const char* field : kAccountFields)
        packet[field] = nullptr;
    // The lambda captures the caller's arguments by reference, so it has to run before this method
    // returns. The same holds for the other callbacks here that capture this way; one that is kept
    // for later needs copies.
    ReqUpdateUserData(packet, [&] {
        // The goods are gone, so what can be bought only once is on sale again.
        for (const SHOP_DATA& row : Tables().GetShopDatas())
            PurchaseCounters::Forget(row.CODE);
        Player().ResetUserData();
        // Runs after the reset, so the caller's action already sees the cleared record.
        Invoke(call);
    });
}

void NetworkManager::ReqChangeNick(const std::string& nick, const Action& callback) {
    ReqUpdateUserData({{"NICK", nick}}, callback);
}

void NetworkManager::ReqRegistReview(const Action& callback) {
    ReqUpdateUserData({{"IS_REVIEW", true}}, callback);
}

void NetworkManager::ReqUpdatePushToken(const std::string& token) {
    // An unchanged token sends nothing. The record takes the new one only in the callback, so
    // until that has run the same token still counts as changed and is sent again.
    if (token != Record().PUSH_TOKEN)
        ReqUpdateUserData({{"PUSH_TOKEN", token}}, [&] { Record().PUSH_TOKEN = token; });
}

void NetworkManager::ReqAdvertisingId(const std::string& adId, const Action& callback) {
    ReqUpdateUserData({{"ADID", adId}}, [&] {
        Record().ADID = adId;
        Invoke(callback);
    });
}

void NetworkManager::ReqBan() {
    UpdatePacket packet{{"IS_BAN", true}};
    packet.AddLogJson(kLOG::BanUser, 0, 0);
    // The popup is the request's callback, so it is tied to the update and not shown beforehand.
    // Confirming it opens the support contact and closes the game.
    ReqUpdateUserData(packet, ShowBanPopup);
}

void NetworkManager::ShowErrorPopup(const Action& callback) {
    Tell(LocalText(kLocalTextError), callback, kUnavoidable);
}

void NetworkManager::ShowDuplicateErrorPopup() {
    // Tell has to come first, since the lookup below is for the popup that it puts up. Both
    // buttons get SignOut, so either way of closing it restarts the game.
    Tell(BundleText(kTextSignedInElsewhere), SignOut);
    // The Back key presses the cancel button even while it is hidden.
    if (auto* popup = Screens().GetObject<UIPopup>())
        popup->UpdateCancelBtn(false, SignOut);
}

void NetworkManager::ShowBanPopup() {
    Tell(BundleText(kTextBanned), WriteToSupportAndQuit, kUnavoidable);
}
