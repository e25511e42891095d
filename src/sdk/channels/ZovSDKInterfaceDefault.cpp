/*
 * Plays the part of a platform by writing each call to the log and, for most advertisements, by
 * sending an event through Dispatch to the listeners registered with EventManager. The listeners
 * run inside the call, so they have finished when a method such as ShowBanner returns. No reward
 * result is invoked here: ShowReward only announces the request. Login, logout and the flags come
 * from LocalChannel.
 */
#include "sdk/channels/ZovSDKInterfaceDefault.h"

#include "sdk/ZovSDKManager.h"
#include "sdk/base/EventManager.h"

namespace ZovSDK {
namespace {

namespace Log = Engine::Log;

// Events without data use the empty default list, so their listeners must not index into param.
void Dispatch(ClientEventType type, const ClientEventParams& param = {}) {
    EventManager::Instance().DispatchClientEvent(type, param);
}

} // namespace

void ZovSDKInterfaceDefault::switchAccount() {
    Log::Info("切换账号");
}

void ZovSDKInterfaceDefault::Exit() {
    Log::Info("退出");
}

void ZovSDKInterfaceDefault::Pay(const ZOVPayParams& payParams) {
    // The three texts must be filled and the price above zero, while extension may be empty. The
    // test only adds a warning: an order with price 0 gets both the warning and the order line
    // below.
    if (payParams.productId.empty() || payParams.productName.empty() || payParams.productDesc.empty() ||
        payParams.price <= 0)
        Log::Warning("支付失败，必传参数出现错误，请检查支付订单的参数");
    Log::Info("支付/Pay==价格/Price:{}  产品Id/ProductId:{}  产品名称/ProductName:{}"
              "  产品描述/ProductDesc：{}  订单号/Extension:{}",
              payParams.price, payParams.productId, payParams.productName, payParams.productDesc, payParams.extension);
}

void ZovSDKInterfaceDefault::SetPropDeliveredComplete(const std::string& orderId) {
    Log::Info("分发道具完成：{}", orderId);
}

void ZovSDKInterfaceDefault::Gift(const std::string& code) {
    Log::Info("兑换礼品：{}", code);
}

// ClientEventType has no event for a splash, so unlike the other advertisements this one stays in
// the log.
void ZovSDKInterfaceDefault::ShowSplash(const std::string& /*data*/) {
    Log::Info("显示闪屏");
}

void ZovSDKInterfaceDefault::ShowBanner(const std::string& position, const std::string& /*data*/) {
    Log::Info("显示Banner:{}", position);
    // The position goes only to the log. The event carries no data, so a listener does not learn
    // where the banner was asked for.
    Dispatch(ClientEventType::OpenBanner);
}

void ZovSDKInterfaceDefault::HideBanner() {
    Log::Info("隐藏 HideBanner");
    Dispatch(ClientEventType::HiddenBanner);
}

void ZovSDKInterfaceDefault::ShowInters(const std::string& /*data*/) {
    Log::Info("显示插屏视频");
    Dispatch(ClientEventType::OpenInters);
}

void ZovSDKInterfaceDefault::ShowReward(const std::string& /*data*/) {
    Log::Info("显示激励视频");
    Dispatch(ClientEventType::OpenRewardVideo);
}

void ZovSDKInterfaceDefault::ShowHiddenVideo(const std::string& /*data*/) {
    Log::Info("显示隐藏激励视频");
    // This is the same event that ShowReward sends, so a listener cannot tell the two kinds of
    // video apart. Only the log line differs.
    Dispatch(ClientEventType::OpenRewardVideo);
}

void ZovSDKInterfaceDefault::showBigNative(const std::string& /*data*/) {
    Log::Info("显示原生大图 showBigNative");
    Dispatch(ClientEventType::OpenBigNative);
}

void ZovSDKInterfaceDefault::hideBigNative() {
    Log::Info("关闭原生大图");
    Dispatch(ClientEventType::HidenBigNative);
}

void ZovSDKInterfaceDefault::ShowFloatIcon(float posx, float posy, const std::string& /*data*/) {
    Log::Info("显示悬浮窗");
    // The list holds two std::any values, each a float: posx at index 0 and posy at index 1. A
    // listener has to cast them to exactly float, since std::any does not convert and a cast to
    // double would fail.
    Dispatch(ClientEventType::OpenIcon, {posx, posy});
}

void ZovSDKInterfaceDefault::HideFloatIcon() {
    // The event goes out before the log line, so whatever the listeners log appears above it.
    Dispatch(ClientEventType::HiddenIcon);
    Log::Info("隐藏悬浮窗");
}

void ZovSDKInterfaceDefault::ShowNativeLucency(float posx, float posy, const std::string& /*data*/) {
    Log::Info("显示透明原生广告");
    // The parameters have the same layout as those of OpenIcon: two floats, x and then y.
    Dispatch(ClientEventType::ShowNativeLucency, {posx, posy});
}

void ZovSDKInterfaceDefault::HideNativeLucency() {
    Dispatch(ClientEventType::HideNativeLucency);
    Log::Info("隐藏透明广告");
}

void ZovSDKInterfaceDefault::CentermutualPush(int /*valueType*/) {
    Log::Info("CentermutualPush");
}

// Nothing is stored, so a later getGameArchive has no data to give back and just logs the version.
void ZovSDKInterfaceDefault::setGameArchive(const std::string& version, const std::string& data) {
    Log::Info("设置游戏数据：{}  {}", version, data);
}

void ZovSDKInterfaceDefault::getGameArchive(const std::string& version) {
    Log::Info("获取游戏存档：{}", version);
}

void ZovSDKInterfaceDefault::ClearGameArchive(const std::string& /*version*/) {
    Log::Info("ClearGameArchive");
}

void ZovSDKInterfaceDefault::getGameObbRes(const std::string& version) {
    Log::Info("查询游戏数据：{}", version);
}

void ZovSDKInterfaceDefault::getBlockedWords(const std::string& words) {
    Log::Info("getBlockedWords:{}", words);
    // This channel works on behalf of another, and that is the one that the facade listens to.
    Engine::Invoke(ZovSDKManager::Instance().Interface().OnBlockedWordsResult, true, false);
}

void ZovSDKInterfaceDefault::UmCustomEvent(const std::string& eventId, const std::string& eventData) {
    Log::Info("打点事件：{} {}", eventId, eventData);
}

void ZovSDKInterfaceDefault::UmRegisterEvent(const std::string& eventData) {
    Log::Info("注册事件：{}", eventData);
}

void ZovSDKInterfaceDefault::setUserProperty(const std::string& param) {
    Log::Info("设置第三方统计用户属性{}", param);
}

void ZovSDKInterfaceDefault::Openforum() {
    Log::Info("打开论坛");
}

void ZovSDKInterfaceDefault::OpenMoreGame() {
    Log::Info("打开更多游戏");
}

// The duration is logged and the device does not vibrate.
void ZovSDKInterfaceDefault::setVibrator(std::int64_t milliseconds) {
    Log::Info("震动：{}", milliseconds);
}

} // namespace ZovSDK
