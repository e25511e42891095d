/*
 * Registers the title's screens, popup, banner and notice row with the component registry in a
 * single Add call.
 */
#include "title/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "title/UIGuestLoginPopup.h"
#include "title/UILogo.h"
#include "title/UITitle.h"
#include "title/UIValidClient.h"
#include "title/notice/UICustomBanner.h"
#include "title/notice/UINotice.h"
#include "title/notice/UINoticeSlot.h"

void RegisterTitleComponents(ComponentRegistry& registry) {
    registry.Add<UIGuestLoginPopup, UILogo, UITitle, UIValidClient, UICustomBanner, UINotice, UINoticeSlot>();
}
