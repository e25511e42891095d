// Purchases, which edit the save record directly, and their restoring.

#include "framework/text/FixedText.h"
#include "framework/util/UtilManager.h"
#include "player/IAPManager.h"
#include "player/network/Requests.h"

using namespace Requests;

namespace {

constexpr int kTextPurchased = 600114;
constexpr int kTextDelivered = 615024;
constexpr const char* kDelivered = "购买成功，道具已直接发放！";
constexpr const char* kUnlocked = "章节解锁成功！";

void AnnounceAndSave() {
    PlaySound(kSOUND_EFFECT::Purchase);
    ShowToast(kTextPurchased);
    Player().SaveGameData();
}

/// Claims begin the day after the purchase, hence the extra day.
void OpenDailyRewardTerm(const SHOP_DATA& row) {
    Record().DAILY_REWARD.PID = row.AOS_ID;
    // Counting from the start of the day makes the hour of purchase irrelevant. Bought at 15:00 on
    // 1 March with UNTIL_DAYS at 7, the term ends as 9 March begins, which leaves seven days for
    // claims, 2 to 8 March.
    Record().DAILY_REWARD.EDDT = GameTime::StartOfDay(Now()) + (row.UNTIL_DAYS + 1) * GameTime::kDay;
}

// An unknown product is logged and comes back empty. OnPurchase then stops without confirming the
// purchase, while ReqRestore goes on to the next one.
std::optional<SHOP_DATA> FindProduct(const std::string& pid) {
    std::optional<SHOP_DATA> row = Tables().GetPidShopData(pid);
    if (!row)
        Log::Warning("[Shop] No row sells the product \"{}\"", pid);
    return row;
}

/// Brings the screens and the advertising front up to date before the goods arrive.
void AnnouncePurchase(const SHOP_DATA& row) {
    Services().OnPurchased.Raise(row);
    // A card purchase changes neither the advertising nor the wardrobe.
    if (row.TYPE != kSHOP_TYPE::Card) {
        if (Player().IsRemoveAd()) {
            Services().OnAdsIgnore.Raise(true);
            Services().OnHideBanner.Raise();
        }
        Screens().Notify<UIWardrobe>(WardrobeNotify::UpdateSlot);
    }
    if (row.MAX_PURCHASE != 0)
        Screens().Notify<UIShop>(ShopNotify::RefreshProduct);
    if (Screens().IsActive<UIMailPopup>())
        Screens().Pop<UIMailPopup>();
}

} // namespace

void NetworkManager::ListenToPurchases() {
    // The subscription is kept in a member so that it outlives this call. The handler captures
    // nothing and reaches the manager through Instance().
    m_PurchaseSubscription = IAPManager::Instance().OnPurchaseComplete.Subscribe(
        [](const auto&... purchase) { Instance().OnPurchase(purchase...); });
}

// Routes a completed store purchase by its type. A DLC story becomes an item at once, whereas
// other goods travel in a parcel that ReqPurchase builds and GrantRewardDirectly unpacks. In both
// cases confirmPurchase is left to the callback, so a purchase that is turned down on the way
// stays unconfirmed.
void NetworkManager::OnPurchase(const std::string& pid, const std::string& transactionID, std::int64_t dt,
                                const Action& confirmPurchase) {
    const std::optional<SHOP_DATA> row = FindProduct(pid);
    if (!row)
        return;

    if (row->TYPE == kSHOP_TYPE::Dlc) {
        // If the product id is not a number, ReqPurchaseDLC returns without calling this step, and
        // neither the confirmation nor the events take place.
        ReqPurchaseDLC(pid, transactionID, [&] {
            Invoke(confirmPurchase);
            Services().OnPurchased.Raise(*row);
            Screens().Notify<UIDLC>(DLCNotify::PaymentComplete);
        });
        return;
    }
    // Captures by reference hold here because ReqPurchase calls it before returning. The order
    // matters to the screens: AnnouncePurchase closes an open mail popup before the grant
    // refreshes the mail and lobby screens.
    const auto deliver = [&](MAIL_DATA mail) {
        Invoke(confirmPurchase);
        if (row->TYPE == kSHOP_TYPE::Card)
            IAPManager::Instance().AddReceipt(pid, transactionID, dt);
        AnnouncePurchase(*row);
        GrantRewardDirectly(std::move(mail));
    };
    ReqPurchase(deliver, pid, *row, transactionID);
}

// Records the payment and hands the goods to the callback as a parcel. The parcel is shaped like a
// mail but is not put into the mailbox, so a callback that drops it loses the goods.
void NetworkManager::ReqPurchase(const std::function<void(MAIL_DATA)>& callback, const std::string& /*pid*/,
                                 const SHOP_DATA& data, const std::string& transactionId) {
    MAIL_DATA mail;
    mail.MAIL_ID = Now();
    mail.TRANSACTION_ID = transactionId;
    mail.TYPE = MAIL_DATA::kTypePurchase;
    mail.REWARD = data.ITEM;

    // The price is stored together with the goods, which the callback grants.
    const SaveBatch batch;
    Record().PAYLOAD = UtilManager::GetNewGuid();
    // An empty transaction id means that no store payment took place, so the price is taken in
    // rubies.
    if (transactionId.empty()) {
        Spend(Rubies(data.PRICE));
        Services().OnRubyUsed.Raise(kUSE_RUBY_TYPE::store_item);
    }
    // Rows with UNTIL_DAYS at 0 or below leave a running daily reward term untouched.
    if (data.UNTIL_DAYS > 0)
        OpenDailyRewardTerm(data);
    AnnounceAndSave();
    Invoke(callback, std::move(mail));
}

void NetworkManager::ReqPurchaseDLC(const std::string& pid, const std::string& /*transactionId*/,
                                    const Action& callback) {
    // A DLC story is owned as the item whose code is its product id.
    const std::optional<int> itemCode = ParseInt(pid);
    if (!itemCode) {
        Log::Warning("[Shop] The product \"{}\" names no item", pid);
        return;
    }
    AddItem(*itemCode, 1);
    AnnounceAndSave();
    Invoke(callback);
}

// Takes the parcel by value, since it resets and stamps OPEN_DT on its own copy.
void NetworkManager::GrantRewardDirectly(MAIL_DATA mailData) {
    AddItem(mailData.REWARD, false);
    // The call above has counted cards as items along with everything else. This pass also gives
    // each card its entry among the player's cards.
    for (const ITEM_DATA& reward : mailData.REWARD) {
        if (Tables().IsCard(reward.ITEM_CODE)) {
            Player().AddCard(reward.ITEM_CODE);
            Screens().Notify<UICardList>(CardListNotify::RefreshCard);
        }
    }
    // Opening it is what saves the grant.
    mailData.OPEN_DT = 0;
    // ReqOpenMail returns early for a mail with a time in OPEN_DT, without saving, so the reset to
    // 0 above must come first. Its own save then covers the items and cards granted here.
    ReqOpenMail(mailData, [] {
        Screens().Notify<UIMail>(MailNotify::Refresh);
        Screens().Notify<UILobby>(LobbyNotify::CheckLobby);
        ShowToast(WithGloss(kDelivered, BundleText(kTextDelivered)));
    });
}

void NetworkManager::UnlockChapterWithRuby(int /*chapterIndex*/, int cost) {
    UnlockDlcWithRuby(cost);
}

void NetworkManager::UnlockDlcWithRuby(int cost) {
    Spend(Rubies(cost));
    Player().SaveGameData();
    ShowToast(kUnlocked);
}

void NetworkManager::ReqRestore(const RestoreList& arr, const Action& callback) {
    // The section starts as an empty object, so it is present even when no product is recognised.
    UpdatePacket packet{{"PURCHASE", Json::object()}};
    std::vector<ITEM_DATA> items;
    // Receipts are keyed by time, and the time moves on by 1 for each restored product. Starting
    // at 1000, three products get 1000, 1001 and 1002, so two receipts of one product do not
    // replace each other. A skipped product uses up no key.
    std::int64_t receiptTime = Now();
    for (const auto& [pid, transactionId] : arr) {
        const std::optional<SHOP_DATA> row = FindProduct(pid);
        if (!row)
            continue;
        packet["PURCHASE"][pid][Key(receiptTime++)] = transactionId;
        // Cards reach the record through the packet's CARD section. Other items are gathered in
        // one list, which serves both the packet's totals and the grant in the step below.
        for (const ITEM_DATA& item : row->ITEM) {
            if (row->TYPE == kSHOP_TYPE::Card)
                packet.AddCardJson(item.ITEM_CODE);
            else
                items.push_back(item);
        }
    }
    packet.AddJsonNode(items);
    ReqUpdateUserData(packet, [&] {
        AddItem(items, false);
        Screens().Notify<UICardList>(CardListNotify::RefreshCard);
        Invoke(callback);
    });
}

void NetworkManager::ReqRestorePurchaseForRemoveAds() {
    // The removal of advertisements is held as an item, so restoring it is the same request as
    // restoring a piece of clothing.
    ReqRestoreItem(Constants::kITEM_REMOVE_AD);
}

void NetworkManager::ReqRestorePurchaseForClothes(const CostumeTableData& data) {
    ReqRestoreItem(data.ITEM_CODE);
}

void NetworkManager::ReqRestoreItem(int itemCode) {
    UpdatePacket packet;
    packet.SetItemCount(itemCode, 1);
    ReqUpdateUserData(packet, [&] { AddItem(itemCode, 1); });
}
