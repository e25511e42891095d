#pragma once

#include "engine/widgets/ScrollView.h"
#include "framework/util/SecondTicker.h"
#include "shop/store/UIShopSlot.h"

/// The shop: two tabs of rows, rubies for a video, and the rewards for following the game. Push it, then notify it of
/// a tab; until then it lists nothing.
class UIShop : public Y8Layer {
public:
    using kNOTIFY = ShopNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// These two first show the offers that run now.
    void ShowItemTab();
    void ShowRubyTab();
    void ShowOfferwall();
    void ShowTapjoy() { ShowOfferwall(); }
    /// For when a video has been watched.
    void UpdateVideoProgress() const;

    void OnBtnItemTab();
    void OnBtnRubyTab();
    void OnBtnTapjoy();
    void OnBtnShowAds();
    void OnTouchViewChance();

private:
    void LoadShopData();
    static void ShowEventPopup();
    /// Rebuilds the list, unless that tab is on show already and the check is not to be ignored.
    void UpdateSlot(kSHOP_TAB tab, bool ignoreTabCheck);
    void ResetPosition() const;
    void UpdateOfferwallName() const;

    // UIShopRewards.cpp

    /// Counts the video's cool-down.
    void Update() override;
    /// Static, because a video may answer when the shop is gone.
    static void CompleteViewAds();
    void UpdateLimitedAdCount() const;
    void UpdateRemainAdDelay();
    void UpdateAdDelay() const;

    /// A social reward is paid when the player comes back to the game from the page.
    void CheckFacebookLike();
    void CheckTwitterFollow();
    void OnFocusFacebookEvent(bool focus) { PaySocialReward(focus, kPAY_WAY::Facebook, m_FacebookFocus); }
    void OnFocusTwitterEvent(bool focus) { PaySocialReward(focus, kPAY_WAY::Twitter, m_TwitterFocus); }
    void PaySocialReward(bool focus, kPAY_WAY payWay, Subscription& subscription);
    /// When that reward was taken; 0 for never.
    static std::int64_t& SocialRewardTime(kPAY_WAY payWay);
    static bool IsOnSale(const SHOP_DATA& row);

    Handle<Widget> m_SpriteOfBG;
    Handle<ScrollView> m_ScrollView;
    Handle<Toggle> m_ToggleOfItemTab;
    Handle<Toggle> m_ToggleOfRubyTab;
    Handle<Label> m_LabelOfViewAd;
    /// The offerwall's buttons, hidden while no service stands behind them.
    Handle<SceneObject> m_RootOfAds;
    std::vector<Handle<Label>> m_LabelOfOfferwall;
    std::vector<SHOP_DATA> m_ListShopData;
    std::vector<Handle<UIShopSlot>> m_ListShopSlot;
    kSHOP_TAB m_Tab = kSHOP_TAB::None;
    int m_RemainAdDelay = 0; ///< Seconds.
    SecondTicker m_Tick;
    Subscription m_FacebookFocus;
    Subscription m_TwitterFocus;

    DESCRIBE_COMPONENT(UIShop, Y8Layer, m_SpriteOfBG, m_ScrollView, m_ToggleOfItemTab, m_ToggleOfRubyTab,
                       m_LabelOfViewAd, m_RootOfAds, m_LabelOfOfferwall, OnBtnItemTab, OnBtnRubyTab, OnBtnTapjoy,
                       OnBtnShowAds, OnTouchViewChance)
};
