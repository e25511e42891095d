/*
 * Fills one entry of the offerwall list and remembers its type for a later tap.
 */
#include "shop/events/UIFreeChargingSlot.h"

#include "framework/assets/SpriteManager.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"
#include "services/analytics/AppEventManager.h"

namespace {

constexpr int kTextOfferwall = 600110;

} // namespace

void UIFreeChargingSlot::UpdateUI(kOFFERWALL_TYPE type) {
    m_Type = type;
    const int number = static_cast<int>(type);
    // The title is the common text followed by the enum value, so a type of value 2 ends in 2.
    m_LabelOfTitle->SetText(Format("{0} {1}", BundleText(kTextOfferwall), number));
    m_RootOfEvent->SetActive(TableManager::Instance().IsPossibleOfferwallEvent(type));
    SpriteManager::UpdateOfferwallCharacer(*m_SpriteOfCharacter, number);
    Show();
}

void UIFreeChargingSlot::OnTouch() {
    // A type other than TAPJOY ends in CarrotEvent, whose body is empty.
    if (m_Type == kOFFERWALL_TYPE::TAPJOY)
        TapjoyEvent();
    else
        CarrotEvent();
}

void UIFreeChargingSlot::TapjoyEvent() {
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::ShopOfferTapjoy);
    NetworkManager::ShowTapjoy();
}
