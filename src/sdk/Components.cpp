/*
 * Adds the SDK's panels and sample components to the registry; a new one must be listed here
 * before templates can name it.
 */
#include "sdk/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "sdk/panels/ToastMgr.h"
#include "sdk/panels/ZovCustomDialog.h"
#include "sdk/sample/BtnPage.h"
#include "sdk/sample/FirstIn.h"
#include "sdk/sample/Helper.h"
#include "sdk/sample/PayPanel.h"

void RegisterSdkComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ZovSDK::HidePanel, ZovSDK::ToastMgr, ZovSDK::ZovCustomDialog>();
    registry.Add<ZovSDK::BtnPage, ZovSDK::FirstIn, ZovSDK::Helper, ZovSDK::PayPanel>();
}
