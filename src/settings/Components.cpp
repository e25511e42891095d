/*
 * Adds this module's screens, popups and operator components to the template registry, in one call
 * for each group.
 */
#include "settings/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "settings/UIConfig.h"
#include "settings/UILanguage.h"
#include "settings/UIRestoreAccount.h"
#include "settings/operator/IvroAgeTextPanel.h"
#include "settings/operator/IvroLogin.h"
#include "settings/operator/IvroUIGiftPanel.h"
#include "settings/privacy/UIAgePopup.h"
#include "settings/privacy/UIPrivacyPopup.h"

void RegisterSettingsComponents(ComponentRegistry& registry) {
    registry.Add<UIConfig, UILanguage, UIRestoreAccount>();
    // UIAgeSlot is no screen but a row that UIAgePopup takes from the pool.
    registry.Add<UIPrivacyPopup, UIAgePopup, UIAgeSlot>();
    registry.Add<IvroUIGiftPanel, IvroAgeTextPanel, IvroLogin>();
}
