/*
 * Stands between the game and one platform object, which it owns for as long as it lives. Calls
 * take one of three paths: questions about the channel and its switches are answered from shared
 * settings, analytics calls go to AnalyticsManager, and the rest are handed to m_Interface
 * unchanged, apart from the banner's data. The platform object is a separate one and not a base of
 * this class, so a call reaches it only through a forward written here. In the other direction the
 * constructor relays the payment result from that object to this one.
 */
#pragma once

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/channels/ZOVSDKInterfaceManager.h"

#include <memory>

namespace ZovSDK {

/// The channel of the mini-game platforms. Most calls go on to the platform's own class, which a build adds to
/// NamedClasses<ZovSDKInterface> and which answers through the callbacks of this one.
class MiniGameManager : public ZOVSDKInterfaceManager {
public:
    /// Without a class for the platform, the default implementation takes its place.
    MiniGameManager();

    // Static because it changes only the shared MiniSDKConfig. It can be called without a manager,
    // and a later call replaces the channel id of an earlier one.
    static void setZovMiniChannel(int platformNumber);

    // Answered here.

    int requestChannelValue() override;
    // The opposite of the onlineGame setting, read anew at each call.
    bool isSingleGame() override;
    // Comes from the advert rules that MggControl holds, so the answer can change once a
    // configuration has been applied there.
    bool getCustomSwitch() override;
    // Takes its value from MggControl::getTimeLong, so that the game and the advert rules can work
    // from the same clock.
    std::int64_t getNewTime() override;

    // For the analytics relay.

    void UmCustomEvent(const std::string& eventId, const std::string& eventData) override {
        // The analytics calls of this group do not touch m_Interface. A platform class that
        // overrides them is not asked while the game goes through this manager.
        AnalyticsManager::Instance().setCustom(eventId, eventData);
    }
    void UmRegisterEvent(const std::string& eventData) override { AnalyticsManager::Instance().setRegister(eventData); }
    void setUserProperty(const std::string& param) override { AnalyticsManager::Instance().setUserProperty(param); }
    void setUserSetOnce(const std::string& param) override { AnalyticsManager::Instance().setUserSetOnce(param); }
    void setTrackUserAdd(const std::string& param) override { AnalyticsManager::Instance().setTrackUserAdd(param); }

    // For the platform.

    void Login() override { m_Interface->Login(); }
    void Logout() override { m_Interface->Logout(); }
    void switchAccount() override { m_Interface->switchAccount(); }
    void submitExtraData(const ZOVUserExtraData& data) override { m_Interface->submitExtraData(data); }
    void Exit() override { m_Interface->Exit(); }
    // Nothing is returned here. The outcome arrives later through OnPayResult, either raised on
    // the manager directly or relayed from m_Interface by the constructor.
    void Pay(const ZOVPayParams& payParams) override { m_Interface->Pay(payParams); }
    // Takes the order id that came with the payment result. The game calls it after it has granted
    // the goods.
    void SetPropDeliveredComplete(const std::string& orderId) override {
        m_Interface->SetPropDeliveredComplete(orderId);
    }
    void Gift(const std::string& code) override { m_Interface->Gift(code); }
    bool IsNonConsumable(const std::string& productId) override { return m_Interface->IsNonConsumable(productId); }
    void RestorePurchases(const std::string& productId) override { m_Interface->RestorePurchases(productId); }

    void ShowSplash(const std::string& data) override { m_Interface->ShowSplash(data); }
    // Only the position goes on. The platform's class receives an empty string as data, whatever
    // the caller passed.
    void ShowBanner(const std::string& position, const std::string& /*data*/) override {
        m_Interface->ShowBanner(position, "");
    }
    void HideBanner() override { m_Interface->HideBanner(); }
    // The flags are asked of the platform's class at each call and are not kept here, so an
    // earlier answer says nothing about a later one.
    bool getIntersFlag() override { return m_Interface->getIntersFlag(); }
    void ShowInters(const std::string& data) override { m_Interface->ShowInters(data); }
    bool getVideoFlag() override { return m_Interface->getVideoFlag(); }
    void ShowReward(const std::string& data) override { m_Interface->ShowReward(data); }
    bool getHiddenVideoFlag() override { return m_Interface->getHiddenVideoFlag(); }
    void ShowHiddenVideo(const std::string& data) override { m_Interface->ShowHiddenVideo(data); }
    bool getBigNativeFlag() override { return m_Interface->getBigNativeFlag(); }
    void showBigNative(const std::string& data) override { m_Interface->showBigNative(data); }
    void hideBigNative() override { m_Interface->hideBigNative(); }
    bool getFloatIconFlag() override { return m_Interface->getFloatIconFlag(); }
    // The coordinates go on as they are, without scaling or limits, so their meaning is that of
    // the platform's class.
    void ShowFloatIcon(float posx, float posy, const std::string& data) override {
        m_Interface->ShowFloatIcon(posx, posy, data);
    }
    void HideFloatIcon() override { m_Interface->HideFloatIcon(); }
    bool getNativeLucencyFlag() override { return m_Interface->getNativeLucencyFlag(); }
    void ShowNativeLucency(float posx, float posy, const std::string& data) override {
        m_Interface->ShowNativeLucency(posx, posy, data);
    }
    void HideNativeLucency() override { m_Interface->HideNativeLucency(); }
    void CentermutualPush(int valueType) override { m_Interface->CentermutualPush(valueType); }
    void CrossPushAction(int type) override { m_Interface->CrossPushAction(type); }

    void setGameArchive(const std::string& version, const std::string& data) override {
        m_Interface->setGameArchive(version, data);
    }
    void getGameArchive(const std::string& version) override { m_Interface->getGameArchive(version); }
    void ClearGameArchive(const std::string& version) override { m_Interface->ClearGameArchive(version); }
    void showProtocol() override { m_Interface->showProtocol(); }
    void showUserAgreement() override { m_Interface->showUserAgreement(); }
    void getGameObbRes(const std::string& version) override { m_Interface->getGameObbRes(version); }
    void getBlockedWords(const std::string& words) override { m_Interface->getBlockedWords(words); }
    void Openforum() override { m_Interface->Openforum(); }
    // From here on, callbacks passed as arguments go straight to the platform's class. Their
    // answers do not come back through this manager, unlike those of OnPayResult.
    void CreateShortcut(const FlagCallback& callback) override { m_Interface->CreateShortcut(callback); }
    void FollowUserProfile(const FlagCallback& callback) override { m_Interface->FollowUserProfile(callback); }
    // The order of the arguments is type, size, top, left. The vertical position comes before the
    // horizontal one, unlike the posx and posy of the icon calls.
    void showGridGame(int type, int sizeType, int top, int left, const GridGameCallbacks& callbacks) override {
        m_Interface->showGridGame(type, sizeType, top, left, callbacks);
    }
    void hideGridGame(int type) override { m_Interface->hideGridGame(type); }
    void startVRecorder(int maxtime, const TextCallback& onSuccess, const ErrorCallback& onFail) override {
        m_Interface->startVRecorder(maxtime, onSuccess, onFail);
    }
    void stopVRecorder(const TextCallback& onSuccess, const ErrorCallback& onFail) override {
        m_Interface->stopVRecorder(onSuccess, onFail);
    }
    void shareVRecorder(const ShareCallback& onSuccess, const TextCallback& onFail) override {
        m_Interface->shareVRecorder(onSuccess, onFail);
    }
    void showSideBar(const Engine::Action& onSuccess, const ErrorCallback& onFail) override {
        m_Interface->showSideBar(onSuccess, onFail);
    }
    void kspayDiscount(const DiscountCallback& callback) override { m_Interface->kspayDiscount(callback); }

private:
    // Set once in the constructor, which falls back on the default implementation, so the forwards
    // above use it without a test. Its payment callback holds a pointer to this manager, which is
    // why the manager is the one to own it.
    std::unique_ptr<ZovSDKInterface> m_Interface;
};

} // namespace ZovSDK
