/*
 * Hands calls to the native iOS bridge and reduces every kind of failure to an empty text, which
 * the callers in the header turn into their fallbacks.
 */
#include "sdk/ios/IOSSDKManager.h"

#include "engine/base/Log.h"
#include "engine/platform/IosBridge.h"
#include "engine/platform/Platform.h"
#include "sdk/base/KeptComponent.h"
#include "sdk/ios/IosEngineCallBack.h"

namespace ZovSDK {

IOSSDKManager& IOSSDKManager::Instance() {
    return KeptComponent<IOSSDKManager>("IOSSDKManager");
}

// The callbacks are set up with the component, so that native answers have a receiver.
void IOSSDKManager::OnCreate() {
    IosEngineCallBack::InitCallback();
}

std::string IOSSDKManager::CallNative(std::string_view function, const std::vector<std::string>& arguments) {
    Engine::IosBridge& bridge = Engine::App().GetPlatform().GetIos();
    // Having no bridge is normal on other platforms, so this returns without an error, unlike a
    // failed call.
    if (!bridge.IsAvailable())
        return {};
    const Engine::Result<std::string> result = bridge.Call(function, arguments);
    if (result)
        return *result;
    Engine::Log::Error("[ZovSDK][iOS] {}: {}", function, result.Error());
    return {};
}

} // namespace ZovSDK
