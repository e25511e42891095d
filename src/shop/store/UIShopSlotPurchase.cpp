// What a tap on a shop row does.

#include "engine/runtime/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/text/FixedText.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"
#include "player/PurchaseCounters.h"
#include "player/TableManager.h"
#include "sdk/ZovSDKManager.h"
#include "services/account/Y8Facebook.h"
#include "shop/Parcel.h"
#include "shop/store/UIShop.h"

namespace {

// Also the id of the text that names the row, since VideoQuestion looks the name up by CODE.
constexpr int kRowOfVideoPass = 7005;
constexpr int kTextConfirmPurchase = 600042;
constexpr int kTextTooFewVideos = 615020;
constexpr int kTextOfferOfVideo = 615021;
constexpr int kTextVideoRubies = 615022;
constexpr int kTextDelivered = 615024;
// The 40 is part of the wording, while the check in OnTouchPurcase uses kVideosForQuiet, so a new
// threshold has to be written in both places.
constexpr const char* kTooFewVideos = "观看广告次数还未到达40次，不能领取！";
constexpr const char* kOfferOfVideo = "确定观看广告获取\n{0}吗？";
// Wording only: BuyAsProduct sends the row's AOS_ID and no amount, so changing this number changes
// nothing that is granted from here.
constexpr const char* kVideoRubies = "250个钻石";
constexpr const char* kDelivered = "购买成功，道具已直接发放！";

bool GivesVideoRubies(const SHOP_DATA& row) {
    return row.CODE == 7007 || row.CODE == 7021;
}

// The row's CODE doubles as the text id of its name, except for the ruby rows, which share one
// text. Row 7007 thus fills {0} with 250个钻石, while its gloss uses text 615022.
std::string VideoQuestion(const SHOP_DATA& row) {
    const bool isRubies = GivesVideoRubies(row);
    const std::string name = BundleText(isRubies ? kTextVideoRubies : row.CODE);
    return WithGloss(Format(kOfferOfVideo, isRubies ? kVideoRubies : name), BundleText(kTextOfferOfVideo, name));
}

void NotifyShop(ShopNotify notification) {
    GameManager::Instance().Notify<UIShop>(notification);
}

void BuyAsProduct(const SHOP_DATA& row) {
    NetworkManager::Instance().OnPurchase(std::to_string(row.AOS_ID), "", GameTime::Now(), {});
}

// Goes past the early return only when a capped row reaches its cap. With MAX_PURCHASE 3, a count
// of 2 returns and a count of 3 refreshes; MAX_PURCHASE 0 means no cap.
void CountPurchase(const SHOP_DATA& row) {
    const int count = PurchaseCounters::Raise(row.CODE);
    if (row.MAX_PURCHASE == 0 || count < row.MAX_PURCHASE)
        return;
    // Only a sale row needs the tables refreshed, and that comes before the shop is told to redraw
    // its products.
    if (TableManager& tables = TableManager::Instance(); tables.IsSaleShopData(row))
        tables.RefreshShopData();
    NotifyShop(ShopNotify::RefreshProduct);
}

void Deliver(const MAIL_DATA& mail) {
    const Parcel parcel = Parcel::Open(mail.REWARD);
    NetworkManager::Instance().ReqObtainMail(mail, parcel.granted, [&] {
        GameManager& screens = GameManager::Instance();
        for (const AssetNotify counter : {AssetNotify::UpdateRuby, AssetNotify::UpdateHint, AssetNotify::UpdateTicket})
            screens.Notify<UIAsset>(counter);
        screens.Notify<UIWardrobe>(WardrobeNotify::Refresh);
        ShowToast(WithGloss(kDelivered, BundleText(kTextDelivered)));
        parcel.ShowFinds();
    });
}

} // namespace

int UIShopSlot::VideosWatched() {
    return App().Store().GetInt(ZovSDKManager::kPlayRewardCountKey);
}

void UIShopSlot::OnTouchPurcase(SHOP_DATA row) {
    // With enough videos the row is claimed at once, whatever its PAY_WAY. Otherwise the player
    // gets a notice with no action attached, and a video row goes on to the switch, which offers
    // the video.
    if (row.CODE == kRowOfEarnedQuiet) {
        if (VideosWatched() >= kVideosForQuiet) {
            ReqPurchase(row);
            NotifyShop(ShopNotify::RefreshProduct);
            return;
        }
        Ask(WithGloss(kTooFewVideos, BundleText(kTextTooFewVideos)), {});
        // Only a video brings the player nearer to it.
        if (row.PAY_WAY != kPAY_WAY::IvroAds)
            return;
    }

    switch (row.PAY_WAY) {
    case kPAY_WAY::IvroAds: OfferVideo(row); break;
    case kPAY_WAY::Facebook:
        NotifyShop(ShopNotify::FacebookLike);
        Y8Facebook::Instance().OpenURL();
        break;
    case kPAY_WAY::Twitter: NotifyShop(ShopNotify::TwitterFollow); break;
    case kPAY_WAY::Cash:
    case kPAY_WAY::Ruby: ShowReConfirmPopup(row); break;
    }
}

void UIShopSlot::OfferVideo(const SHOP_DATA& row) {
    // Players who have removed advertisements get the reward at once, with neither question nor
    // video.
    if (DataManager::Instance().IsRemoveAd()) {
        PayForVideo(row);
        return;
    }
    // Both lambdas copy the row, so neither depends on the caller's row while the player answers
    // and the video plays.
    Ask(VideoQuestion(row), [row] { ZovSDKManager::Instance().ShowReward([row] { PayForVideo(row); }); });
}

void UIShopSlot::PayForVideo(const SHOP_DATA& row) {
    // Row 7005 is claimed through ReqPurchase, and 7007 and 7021 go through OnPurchase; other rows
    // gain only the progress below.
    if (row.CODE == kRowOfVideoPass)
        ReqPurchase(row);
    else if (GivesVideoRubies(row))
        BuyAsProduct(row);
    // Whatever it was watched for, a video counts towards removing advertisements.
    if (auto* shop = GameManager::Instance().GetObject<UIShop>())
        shop->UpdateVideoProgress();
}

void UIShopSlot::ShowReConfirmPopup(const SHOP_DATA& row) {
    Ask(BundleText(kTextConfirmPurchase, BundleText(row.CODE), row.PRICE), [row] { Purchase(row); });
}

void UIShopSlot::Purchase(const SHOP_DATA& row) {
    if (row.PAY_WAY == kPAY_WAY::Cash)
        BuyAsProduct(row);
    else if (DataManager::Instance().HasRuby(row.PRICE, true))
        ReqPurchase(row);
}

void UIShopSlot::ReqPurchase(const SHOP_DATA& row) {
    // Handles the mail that answers the request: the purchase is counted first, then the mail's
    // reward is delivered. Rows sent through BuyAsProduct do not pass here.
    const auto receive = [&](const MAIL_DATA& mail) {
        GameManager::Instance().Hide<UINetworkProgress>();
        GameManager::Instance().Notify<UIWardrobe>(WardrobeNotify::UpdateSlot);
        CountPurchase(row);
        Deliver(mail);
    };
    NetworkManager::Instance().ReqPurchase(receive, std::to_string(row.CODE), row, "");
}
