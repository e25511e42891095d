// The shop's tabs and its list.

#include "shop/store/UIShop.h"

#include "chat/DMManager.h"
#include "engine/base/Log.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "services/ads/AppLovinManager.h"
#include "services/analytics/AppEventManager.h"
#include "shop/events/UIEventPopup.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextOfferwall = 600077;
constexpr int kSlotsAtFirst = 3;

} // namespace

void UIShop::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    // Auto play is switched off here and not switched on again in DisposeObject.
    if (StoryManager& story = StoryManager::Instance(); story.IsPlay())
        story.SetAuto(StoryManager::kAUTO::None);
    // However the player got here, the bar has to say what there is to spend.
    GameManager::Instance().Notify<UIAsset>(AssetNotify::ApplyDepthForShop);
    PoolManager::Instance().Create<UIShopSlot>(kSlotsAtFirst);
    m_RootOfAds->SetActive(false);
    // UpdateSlot reads only this stored list, so it has to be loaded before a tab is chosen.
    LoadShopData();
    UpdateOfferwallName();
    UpdateRemainAdDelay();
    AppEventManager::Instance().AppEventStoreOpen();
}

void UIShop::DisposeObject() {
    GameManager& screens = GameManager::Instance();
    if (screens.IsActive<UIDMChatRoom>())
        DMManager::Instance().Notify(DMManager::kNOTIFY::ResumeDM);
    GameManager::DisposeObjectList(m_ListShopSlot);
    m_ListShopData.clear();
    // Both subscriptions hold callbacks that use this shop, so they must end before it goes.
    m_FacebookFocus.Reset();
    m_TwitterFocus.Reset();
    screens.Notify<UIAsset>(AssetNotify::RestoreDepth);
    screens.Notify<UILobby>(LobbyNotify::UpdateMapParticle);
    // Notify hides the banner for a tab; here it comes back only over a running story, and not for
    // a player who has removed ads.
    if (StoryManager::Instance().IsPlay() && !DataManager::Instance().IsRemoveAd())
        AppLovinManager::Instance().ShowBanner();
    Y8Layer::DisposeObject();
}

// The cases that break also hide the banner and update the lobby; those that return skip both.
// RefreshProduct forces the rebuild because the tab itself has not changed.
void UIShop::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::ShowItemTab: ShowItemTab(); break;
    case kNOTIFY::ShowRubyTab: ShowRubyTab(); break;
    case kNOTIFY::RefreshProduct: UpdateSlot(m_Tab, true); break;
    case kNOTIFY::ShowOfferwall:
    case kNOTIFY::ShowTapjoy: ShowOfferwall(); return;
    case kNOTIFY::FacebookLike: CheckFacebookLike(); return;
    case kNOTIFY::TwitterFollow: CheckTwitterFollow(); return;
    }
    AppLovinManager::Instance().HideBanner();
    GameManager::Instance().Notify<UILobby>(LobbyNotify::UpdateMapParticle);
}

void UIShop::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Notify<UILobby>(LobbyNotify::RefreshRemoveAd);
    GameManager::Instance().Pop<UIShop>();
}

void UIShop::ShowItemTab() {
    ShowEventPopup();
    OnBtnItemTab();
}

void UIShop::ShowRubyTab() {
    ShowEventPopup();
    OnBtnRubyTab();
}

// Goes through the tab's button handler, not ShowRubyTab, so no event popup is opened first.
void UIShop::ShowOfferwall() {
    OnBtnRubyTab();
    NetworkManager::ShowTapjoy();
}

void UIShop::UpdateVideoProgress() const {
    for (const Handle<UIShopSlot>& slot : m_ListShopSlot)
        slot->UpdateVideoProgress();
}

void UIShop::OnBtnItemTab() {
    PlayConfirmSound();
    UpdateSlot(kSHOP_TAB::Packacge, false);
}

void UIShop::OnBtnRubyTab() {
    PlayConfirmSound();
    UpdateSlot(kSHOP_TAB::Cash, false);
}

void UIShop::OnBtnTapjoy() {
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::ShopOfferTapjoy);
    ShowOfferwall();
}

void UIShop::OnTouchViewChance() {
    GameManager::Instance().Push<UIViewChance>();
}

void UIShop::LoadShopData() {
    m_ListShopData = TableManager::Instance().GetShopSaleData();
}

void UIShop::ShowEventPopup() {
    const std::vector<EventData> offers = TableManager::Instance().GetValidEventDatas(EventActionData::kTYPE::InApp);
    // A popup that is open already, even hidden, keeps its own queue.
    if (offers.empty() || GameManager::Instance().HasKey<UIEventPopup>())
        return;
    if (auto* popup = GameManager::Instance().PushAndGet<UIEventPopup>())
        popup->UpdateUI(offers, DataManager::Instance().ServerData().DT);
}

bool UIShop::IsOnSale(const SHOP_DATA& row) {
    const DataManager& player = DataManager::Instance();
    if (row.CODE == UIShopSlot::kRowOfEarnedQuiet && player.IsRemoveAd())
        return false;
    if (TableManager::IsSoldOut(row, GameTime::Now()))
        return false;
    const bool isSocial = row.PAY_WAY == kPAY_WAY::Twitter || row.PAY_WAY == kPAY_WAY::Facebook;
    // The social test has to come first, because SocialRewardTime has no answer of its own for
    // other ways of payment.
    if (isSocial && (SocialRewardTime(row.PAY_WAY) != 0 || player.IsReviewVersion()))
        return false;
    // This is about the way of payment, not the tab: rows in the Cash tab that are paid otherwise
    // can still be listed.
    if (row.PAY_WAY == kPAY_WAY::Cash) {
        Log::Info("[Shop] skip Cash product (IAP disabled) : CODE={}", row.CODE);
        return false;
    }
    // Only the path for the current language counts here. UpdateTexture could fall back to
    // English, but a package without its localized banner is left out before a slot is made for
    // it. Items are not tested for a picture.
    if (std::string path; row.PACKAGE == 1 && !UIShopSlot::HasLocalizedTexture(row, false, path)) {
        Log::Warning("[Shop] skip package without localized banner : CODE={} / {}", row.CODE, path);
        return false;
    }
    return true;
}

void UIShop::UpdateSlot(kSHOP_TAB tab, bool ignoreTabCheck) {
    // A tap on the current tab changes nothing. m_Tab starts as None, so the first real tab always
    // gets through.
    if (!ignoreTabCheck && tab == m_Tab)
        return;
    m_Tab = tab;
    const bool isRubyTab = tab == kSHOP_TAB::Cash;
    (isRubyTab ? m_ToggleOfRubyTab : m_ToggleOfItemTab)->SetOn(true);
    // The ruby tab uses the same background, mirrored from left to right.
    m_SpriteOfBG->Object().SetScale({isRubyTab ? -1.0F : 1.0F, 1});

    GameManager::DisposeObjectList(m_ListShopSlot);
    for (const SHOP_DATA& row : m_ListShopData) {
        if (row.TAB != tab || !IsOnSale(row))
            continue;
        if (auto* slot = PoolManager::Instance().Pop<UIShopSlot>(&m_ScrollView->Content())) {
            slot->UpdateUI(row);
            // SORT_ORDER 7 gives the name 07. The name does not place the row; ResetPosition goes
            // by the order of m_ListShopSlot.
            slot->Object().SetName(Format("{0:00}", row.SORT_ORDER));
            m_ListShopSlot.emplace_back(slot);
        }
    }
    Show();
    ResetPosition();
}

// Stacks the rows downwards from zero: heights 200 and 120 put the first at 0, the second at -200
// and a third at -320. The heights are set by the slots' UpdateUI, so they must be filled first.
void UIShop::ResetPosition() const {
    float top = 0;
    for (const Handle<UIShopSlot>& slot : m_ListShopSlot) {
        slot->Object().SetPosition({0, top});
        top -= slot->GetHeight();
    }
    m_ScrollView->ResetPosition();
}

void UIShop::UpdateOfferwallName() const {
    const std::string caption = BundleText(kTextOfferwall, "");
    for (const Handle<Label>& label : m_LabelOfOfferwall)
        label->SetText(std::string(Trim(caption)));
}
