#include "sdk/channels/LocalChannel.h"

#include "engine/json/Mapper.h"
#include "sdk/ZovSDKManager.h"

namespace ZovSDK {

// A local channel may work on behalf of another, so the answers go through the one that the facade listens to.

void LocalChannel::Login() {
    Engine::Log::Info("登录");
    ZovSDKManager::Instance().IsLogin = true;
    Engine::Invoke(ZovSDKManager::Instance().Interface().OnLoginSuccess, "");
}

void LocalChannel::Logout() {
    Engine::Log::Info("登出");
    ZovSDKManager::Instance().IsLogin = false;
    Engine::Invoke(ZovSDKManager::Instance().Interface().OnLoginOut);
}

void LocalChannel::submitExtraData(const ZOVUserExtraData& data) {
    Engine::Log::Info("提交游戏中角色数据：{}", Engine::ToJsonText(data));
}

} // namespace ZovSDK
