/*
 * Gives the operations of a channel a body that does no work: it logs an error with the method's
 * own name and returns the empty value of the return type. A call reaches one of these bodies only
 * when no class further down overrides the method, so a new channel can start small and the log
 * shows what the game asked of it. No callback is invoked from here, so a caller that waits for an
 * answer gets none.
 */
#pragma once

#include "sdk/ZovSDKInterface.h"
#include "sdk/base/NotImplemented.h"

namespace ZovSDK {

/// The base of every channel: it refuses whatever the channel does not override.
class ZOVSDKInterfaceManager : public ZovSDKInterface {
public:
    // __func__ is the bare method name without its class, so this logs "[ZovSDK] Login is not
    // implemented" whichever channel was asked.
    void Login() override { NotImplemented(__func__); }
    void Logout() override { NotImplemented(__func__); }
    void switchAccount() override { NotImplemented(__func__); }
    void submitExtraData(const ZOVUserExtraData& /*data*/) override { NotImplemented(__func__); }
    // isSupportExit, which goes with this call, has no body in this class. LocalChannel supplies
    // one, and a channel that derives from here directly has to look to ZovSDKInterface for it.
    void Exit() override { NotImplemented(__func__); }
    void Pay(const ZOVPayParams& /*payParams*/) override { NotImplemented(__func__); }
    void SetPropDeliveredComplete(const std::string& /*orderId*/) override { NotImplemented(__func__); }
    void Gift(const std::string& /*code*/) override { NotImplemented(__func__); }
    // Unlike its neighbours this answers without an error in the log, so a channel that leaves it
    // out reports every product as consumable in silence.
    bool IsNonConsumable(const std::string& /*productId*/) override { return false; }
    void RestorePurchases(const std::string& /*productId*/) override { NotImplemented(__func__); }

    void ShowSplash(const std::string& /*data*/) override { NotImplemented(__func__); }
    void ShowBanner(const std::string& /*position*/, const std::string& /*data*/) override { NotImplemented(__func__); }
    void HideBanner() override { NotImplemented(__func__); }
    // The return type is passed explicitly because NotImplemented cannot deduce it. bool() is
    // false, so a flag that is not overridden reads as "not available" and logs an error at each
    // query.
    bool getIntersFlag() override { return NotImplemented<bool>(__func__); }
    void ShowInters(const std::string& /*data*/) override { NotImplemented(__func__); }
    bool getVideoFlag() override { return NotImplemented<bool>(__func__); }
    // OnRewardVideo is not invoked, so a channel whose players should get their reward must
    // override this.
    void ShowReward(const std::string& /*data*/) override { NotImplemented(__func__); }
    bool getHiddenVideoFlag() override { return NotImplemented<bool>(__func__); }
    void ShowHiddenVideo(const std::string& /*data*/) override { NotImplemented(__func__); }
    bool getBigNativeFlag() override { return NotImplemented<bool>(__func__); }
    void showBigNative(const std::string& /*data*/) override { NotImplemented(__func__); }
    void hideBigNative() override { NotImplemented(__func__); }
    bool getFloatIconFlag() override { return NotImplemented<bool>(__func__); }
    void ShowFloatIcon(float /*posx*/, float /*posy*/, const std::string& /*data*/) override {
        NotImplemented(__func__);
    }
    void HideFloatIcon() override { NotImplemented(__func__); }
    bool getNativeLucencyFlag() override { return NotImplemented<bool>(__func__); }
    void ShowNativeLucency(float /*posx*/, float /*posy*/, const std::string& /*data*/) override {
        NotImplemented(__func__);
    }
    void HideNativeLucency() override { NotImplemented(__func__); }
    void CentermutualPush(int /*valueType*/) override { NotImplemented(__func__); }
    void CrossPushAction(int /*type*/) override { NotImplemented(__func__); }

    void setGameArchive(const std::string& /*version*/, const std::string& /*data*/) override {
        NotImplemented(__func__);
    }
    void getGameArchive(const std::string& /*version*/) override { NotImplemented(__func__); }
    void ClearGameArchive(const std::string& /*version*/) override { NotImplemented(__func__); }

    void UmCustomEvent(const std::string& /*eventId*/, const std::string& /*eventData*/) override {
        NotImplemented(__func__);
    }
    void UmRegisterEvent(const std::string& /*eventData*/) override { NotImplemented(__func__); }
    void setUserProperty(const std::string& /*param*/) override { NotImplemented(__func__); }
    void setUserSetOnce(const std::string& /*param*/) override { NotImplemented(__func__); }
    void setTrackUserAdd(const std::string& /*param*/) override { NotImplemented(__func__); }

    void showProtocol() override { NotImplemented(__func__); }
    void showUserAgreement() override { NotImplemented(__func__); }
    void getGameObbRes(const std::string& /*version*/) override { NotImplemented(__func__); }
    // A screen that waits for OnBlockedWordsResult hears nothing from this body, which is why the
    // local channels override it to answer at once.
    void getBlockedWords(const std::string& /*words*/) override { NotImplemented(__func__); }
    // The empty answers here are 0 for a number and an empty text for requestDeviceID. A caller
    // cannot tell them from a real 0 or a real empty text.
    int requestChannelValue() override { return NotImplemented<int>(__func__); }
    std::string requestDeviceID() override { return NotImplemented<std::string>(__func__); }
    // The answer here is false, while LocalChannel answers true, so the choice of base class
    // changes it.
    bool isSingleGame() override { return NotImplemented<bool>(__func__); }
    bool getCustomSwitch() override { return NotImplemented<bool>(__func__); }
    void Openforum() override { NotImplemented(__func__); }
    std::int64_t getNewTime() override { return NotImplemented<std::int64_t>(__func__); }
    void OpenURL(const std::string& /*url*/) override { NotImplemented(__func__); }
};

} // namespace ZovSDK
