#include "sdk/server/MiniSDKConfig.h"

#include "engine/assets/Resources.h"
#include "engine/runtime/Application.h"

namespace ZovSDK {
namespace {

template <class T>
T& LoadedOnce(std::string_view name) {
    auto& settings = Engine::App().Singleton<std::optional<T>>();
    if (!settings)
        settings = Engine::App().GetResources().LoadSettings<T>(name).value_or(T{});
    return *settings;
}

} // namespace

MiniSDKConfig& MiniSDKConfig::Instance() {
    return LoadedOnce<MiniSDKConfig>("MiniSDKConfig");
}

MiniTtrackConfig& MiniTtrackConfig::Instance() {
    return LoadedOnce<MiniTtrackConfig>("MiniTtrackConfig");
}

} // namespace ZovSDK
