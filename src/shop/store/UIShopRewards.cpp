// What the shop gives away: rubies for a video, and the rewards for following the game.

#include "framework/util/UtilManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"
#include "player/Rows.h"
#include "player/TableManager.h"
#include "services/ads/AppLovinManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/AppEventManager.h"
#include "shop/store/UIShop.h"

using namespace Constants;

namespace {

constexpr int kTextVideosToday = 600039;
constexpr int kTextRubiesReceived = 600088;
constexpr int kTextAskForVideo = 600301;
constexpr int kTextNoMoreVideos = 911016;

int Value(int index) {
    return TableManager::Instance().GetValue(index);
}

GAME_DATA& Record() {
    return DataManager::Instance().UserData();
}

} // namespace

void UIShop::OnBtnShowAds() {
    if (m_RemainAdDelay > 1)
        return;
    // The count rises only in CompleteViewAds: with a limit of 5, the fifth paid video brings it
    // to 5 and the next tap gets the toast.
    if (Record().LIMITED_AD_VIEW >= Value(kIVALUE_DAILY_ADS_COUNT)) {
        ShowToast(kTextNoMoreVideos);
        return;
    }
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::ShopAd);
    // With ads ignored, the reward is requested without a question or a video.
    if (AppLovinManager::Instance().AdsIgnore())
        CompleteViewAds();
    else
        Ask(BundleText(kTextAskForVideo), [] { WatchRewardedVideo(CompleteViewAds); });
}

void UIShop::CompleteViewAds() {
    const int rubies = Value(kIVALUE_ADS_REWARD_RUBY);
    // Keeps the amount by value, so that the toast names what was requested even if the answer
    // comes later.
    const auto count = [rubies] {
        ++Record().LIMITED_AD_VIEW;
        ShowToast(BundleText(kTextRubiesReceived, rubies));
        if (auto* shop = GameManager::Instance().GetObject<UIShop>()) {
            shop->UpdateRemainAdDelay();
            shop->UpdateVideoProgress();
        }
    };
    NetworkManager::Instance().ReqAdReward(kAD::GetRuby, kITEM_RUBY, rubies, count, true);
}

void UIShop::UpdateLimitedAdCount() const {
    m_LabelOfViewAd->SetText(BundleText(kTextVideosToday, Record().LIMITED_AD_VIEW, Value(kIVALUE_DAILY_ADS_COUNT)));
}

void UIShop::UpdateRemainAdDelay() {
    const double elapsed = UtilManager::GetDifferentSec(GameTime::Now(), Record().SHOP_AD_DT);
    const int delay = Value(kIVALUE_AD_DELAY);
    // No cool-down applies when no video is on record, when the record lies ahead of the clock or
    // when the delay has passed.
    const bool isCoolingDown = Record().SHOP_AD_DT != 0 && elapsed >= 0 && elapsed < delay;
    // Cutting off the fraction rounds the wait up: with a delay of 300 and 12.7 seconds gone, 288
    // remain, shown as 04 : 48.
    m_RemainAdDelay = isCoolingDown ? delay - static_cast<int>(elapsed) : 0;
    m_Tick.Reset();
    UpdateAdDelay();
}

void UIShop::UpdateAdDelay() const {
    if (m_RemainAdDelay > 0)
        m_LabelOfViewAd->SetText(Format("{0:00} : {1:00}", m_RemainAdDelay / 60, m_RemainAdDelay % 60));
    else
        UpdateLimitedAdCount();
}

void UIShop::Update() {
    // The ticker moves only during a cool-down. When the last second goes, UpdateAdDelay puts the
    // video count back on the label.
    if (m_RemainAdDelay <= 0 || !m_Tick.Advance())
        return;
    --m_RemainAdDelay;
    UpdateAdDelay();
}

// Returns a reference, so that the caller can also set the time. Anything but Facebook is taken
// for Twitter.
std::int64_t& UIShop::SocialRewardTime(kPAY_WAY payWay) {
    DataManager& player = DataManager::Instance();
    return payWay == kPAY_WAY::Facebook ? player.FacebookLike() : player.TwitterFollow();
}

// In these two a new subscription ends the one before it, so many taps pay once.

void UIShop::CheckFacebookLike() {
    m_FacebookFocus =
        GameManager::Instance().AddApplicationFocusEvent([this](bool focus) { OnFocusFacebookEvent(focus); });
}

void UIShop::CheckTwitterFollow() {
    m_TwitterFocus =
        GameManager::Instance().AddApplicationFocusEvent([this](bool focus) { OnFocusTwitterEvent(focus); });
}

void UIShop::PaySocialReward(bool focus, kPAY_WAY payWay, Subscription& subscription) {
    // Losing focus, as when the page opens, is not the return that pays.
    if (!focus)
        return;
    // One return ends the wait, even when no reward follows.
    subscription.Reset();
    const SHOP_DATA* row = Rows::Find(m_ListShopData, &SHOP_DATA::PAY_WAY, payWay);
    if (!row || SocialRewardTime(payWay) != 0)
        return;
    NetworkManager::Instance().ReqSNSReward(*row, payWay, [&] {
        SocialRewardTime(payWay) = GameTime::Now();
        // Forced, because the tab is the same; IsOnSale leaves out a social row once its time is
        // set.
        UpdateSlot(m_Tab, true);
    });
}
