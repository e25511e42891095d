/*
 * Gives the event button its caption and its action, both chosen by the type of the event's
 * action. Purchases, offerwalls and links leave the event on screen. The types that lead to a game
 * screen go through LeaveFor, which advances the queue, opens the screen and hides the popup until
 * that screen closes. An unlisted type merely confirms and moves on.
 */
#include "shop/events/UIEventPopup.h"

#include "engine/base/Log.h"
#include "framework/assets/ResourceManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/util/UtilManager.h"
#include "player/IAPManager.h"
#include "player/NetworkManager.h"
#include "services/analytics/AppEventManager.h"

using EventType = EventActionData::kTYPE;
using kBUTTON = AppEventManager::kBUTTON;

namespace {

constexpr int kTextOpenOfferwall = 20000;
constexpr int kTextOpenLink = 20001;
constexpr int kTextTimeLeft = 20002;
constexpr int kTextOfferwallDates = 20003;
constexpr int kTextAlreadyBought = 20004;
constexpr int kTextGoThere = 20006;
constexpr int kTextGoToShop = 20024;
constexpr int kTextBuy = 600198;

std::string Caption(const EventActionData& action) {
    switch (action.TYPE) {
    case EventType::InApp: {
        const std::string price = IAPManager::GetProductPriceString(action.VALUE);
        // The price can be empty, and the button then falls back to a general text for buying.
        return price.empty() ? BundleText(kTextBuy) : price;
    }
    case EventType::Offerwall: return BundleText(kTextOpenOfferwall);
    case EventType::OpenUrl: return BundleText(kTextOpenLink);
    case EventType::Quest:
    case EventType::DM:
    case EventType::Card: return BundleText(kTextGoThere);
    case EventType::Shop: return BundleText(kTextGoToShop);
    default: return LocalText(Constants::kTEXT_CONFIRM);
    }
}

// The product arrives as text from the event table, so it is parsed first. The purchase count is
// asked again here, because the offer stays on screen after a purchase and can be tapped once
// more.
void Buy(const std::string& product) {
    const std::optional<int> id = ParseInt(product);
    if (!id)
        Log::Warning("[Shop] An event offers \"{}\", which is no product id", product);
    else if (IAPManager::Instance().GetPurchasedCount(*id) > 0)
        ShowToast(kTextAlreadyBought);
    else
        IAPManager::Instance().ReqPurchase(*id);
}

} // namespace

void UIEventPopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    // Both indices start at 0 and are used as soon as an event is shown, so they have to be set
    // before the first UpdateUI.
    SetExpireStringIndex(kTextTimeLeft, kTextOfferwallDates);
}

void UIEventPopup::UpdateButton(const EventActionData& action) {
    m_LabelOfButton->SetText(Caption(action));
}

// The order matters: the queue advances first, so the next event is already in place when the
// popup is shown again. If no event was left, that step has popped the popup. The screen gets a
// callback that shows the popup again.
template <class Screen>
void UIEventPopup::LeaveFor() {
    GameManager& screens = GameManager::Instance();
    OnEscapeEvent();
    // A screen that is open already would never call back.
    if (screens.HasKey<Screen>())
        return;
    screens.Push<Screen>(Action(Guarded([this] { Show(); })));
    // Hides the popup only if the screen did open. Otherwise nothing would call back, and the
    // waiting events would stay hidden.
    if (screens.HasKey<Screen>())
        screens.Hide<UIEventPopup>();
}

void UIEventPopup::ExecuteEvent(const EventActionData& action) {
    PlayConfirmSound();
    AppEventManager& analytics = AppEventManager::Instance();
    switch (action.TYPE) {
    case EventType::InApp: Buy(action.VALUE); break;
    case EventType::Offerwall:
        // An offerwall of another name does nothing, and the event stays on screen.
        if (action.VALUE == EnumName(kOFFERWALL_TYPE::TAPJOY))
            NetworkManager::ShowTapjoy();
        break;
    case EventType::OpenUrl: UtilManager::OpenURL(action.VALUE); break;
    case EventType::Quest:
        LeaveFor<UIHallWay>();
        analytics.AppEventButton(kBUTTON::Hallway);
        break;
    case EventType::DM:
        LeaveFor<UIDMList>();
        analytics.AppEventButton(kBUTTON::DM);
        break;
    case EventType::Card:
        LeaveFor<UICardList>();
        analytics.AppEventButton(kBUTTON::Card);
        break;
    case EventType::Shop:
        LeaveFor<UIShop>();
        // Follows LeaveFor, so that the shop has been pushed before it is told which tab to show.
        GameManager::Instance().Notify<UIShop>(ShopNotify::ShowItemTab);
        break;
    default: OnEscapeEvent(); break;
    }
}

std::shared_ptr<const Picture> UIEventPopup::GetBundleTexture(const std::string& imageName) const {
    // There are two sets of pictures: a player with any language but Korean gets the English one,
    // so an image named Gift is read from Event/English/Gift.png.
    const bool isKorean = LocalizationSettings::Instance().IsCurrentLanguage(SystemLanguage::Korean);
    const std::string path = Format("Event/{0}/{1}.png", isKorean ? "Korean" : "English", imageName);
    auto picture = ResourceManager::Instance().LoadBundleResource<Picture>(kBUNDLE_NAME::Event, path);
    // The null is passed on, and the event is still shown with its title, description and button.
    if (!picture)
        Log::Warning("There is no event picture \"{}\"", path);
    return picture;
}
