/*
 * Hooks the sample game's handlers to the channel and then asks for the splash. A successful login
 * submits a sample role and loads the game scene. The handlers capture nothing, so they do not
 * depend on this component.
 */
#include "sdk/sample/FirstIn.h"

#include "engine/base/Log.h"
#include "sdk/ZovSDKManager.h"

namespace ZovSDK {
namespace {

namespace Log = Engine::Log;

constexpr int kGameScene = 1;

ZOVUserExtraData SampleRole() {
    ZOVUserExtraDataBuilder role;
    role.dataType = 2;
    role.roleID = "角色_ID";
    role.serverID = 12345;
    role.roleName = "角色名称";
    role.roleLevel = "1";
    role.moneyNum = 100;
    role.vip = "1";
    role.roleGender = 1;
    role.serverName = "1大区";
    role.professionID = "123";
    role.professionName = "圣骑士";
    role.power = "123456789";
    role.partyID = "123";
    role.partyName = "宇宙无敌超级厉害帮";
    // The two role times are not set above, so builder() gives both the current local time.
    return role.builder();
}

void EnterGame(const std::string& /*msg*/) {
    Log::Info("登录成功,进入游戏...");
    ZovSDKManager::Instance().submitExtraData(SampleRole());
    Engine::App().LoadScene(kGameScene);
}

} // namespace

void FirstIn::OnCreate() {
    // A second copy goes away with its whole object before it can set any handler or show another
    // splash.
    if (!BecomeInstance()) {
        Object().DestroyNow();
        return;
    }

    ZovSDKManager& sdk = ZovSDKManager::Instance();
    ZovSDKInterface& channel = sdk.Interface();
    // The handlers are in place before ShowSplash, so that no answer that follows from it is
    // missed.
    channel.OnLoginSuccess = EnterGame;
    channel.OnLoginFail = [] { Log::Error("登录失败！"); };
    channel.OnLoginOut = [] { Log::Info("用户账号登出！"); };
    channel.OnInitSDKSuccessful = [] { Log::Info("初始化成功，登录游戏"); };
    channel.OnInitSDKFail = [] { Log::Info("SDK初始化失败！"); };
    channel.OnSwitchAccount = [](const std::string& /*msg*/) {
        Log::Error("切换账号成功！");
        Log::Error("Account switching succeeded");
    };
    if (!sdk.IsLogin)
        sdk.ShowSplash();
}

} // namespace ZovSDK
