#include "sdk/Components.h"

#include "engine/templates/ComponentRegistry.h"
#include "sdk/panels/ToastMgr.h"
#include "sdk/panels/ZovCustomDialog.h"

void RegisterSdkComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ZovSDK::HidePanel, ZovSDK::ToastMgr, ZovSDK::ZovCustomDialog>();
}
