/*
 * Passes the component types of the shop, the mailbox and the daily and event popups to the
 * registry. UIBaseEventPopup is not among them: it is abstract, and only a subclass such as
 * UIEventPopup can be created.
 */
#include "shop/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "shop/daily/UIAttendancePopup.h"
#include "shop/daily/UIDailyRewardPopup.h"
#include "shop/events/UIEventPopup.h"
#include "shop/events/UIFreeChargingPopup.h"
#include "shop/mail/UIMail.h"
#include "shop/mail/UIMailPopup.h"
#include "shop/mail/UIMailSelect.h"
#include "shop/store/UIShop.h"
#include "shop/store/UIViewChance.h"

void RegisterShopComponents(ComponentRegistry& registry) {
    registry.Add<UIShop, UIShopSlot, UIViewChance>();
    registry.Add<UIItemSlot, UIMail, UIMailPopup, UIMailSelect, UIMailSlot>();
    registry.Add<UIAttendancePopup, UIDailyRewardPopup>();
    registry.Add<UIEventPopup, UIFreeChargingPopup, UIFreeChargingSlot>();
}
