#pragma once

#include "sdk/minigame/MggAdInterface.h"

#include <cstdint>
#include <memory>

namespace ZovSDK {

/// Starts a mini-game platform's loaders, and decides by the publisher's rules what they may show and when.
/// A kind without a loader is never ready and never shown.
class MggControl {
public:
    /// What may stand in the place of an interstitial.
    enum class InterstKind { inters, nativeInters, intersVideo, incentiveVideo, splashAdvert };
    BOOST_DESCRIBE_NESTED_ENUM(InterstKind, inters, nativeInters, intersVideo, incentiveVideo, splashAdvert)

    static MggControl& Instance();

    void setMggManageAdInterface(std::shared_ptr<MggManageAdInterface> mggManage);
    /// Applies a configuration and starts the loaders. One that is empty, unreadable or switched off changes nothing.
    void analysisMggControlData(const std::string& jsonstr);
    void Init();

    const AdRules& Rules() const { return m_Rules; }
    const AdvertParams& advertParams() const { return m_AdvertParams; }
    bool customSwitch() const { return m_Rules.switches.customSwitch; }
    static std::int64_t getTimeLong();

    // Banners stop for the run once they have been closed as often as the rules allow.

    void showBnner(const std::string& msg, const std::string& data);
    void hideBnner();
    void CountBannerClose() { ++m_BannerCloseNum; }

    // Interstitials and hidden videos are rationed.

    /// Draws the kind that the next showInterst will show, and says whether that is ready.
    bool getIntersFlag();
    InterstKind getInterstControl() const;
    void showInterst(const std::string& data);
    bool getHiddenVideoFlag() { return IsReady(__func__, MggAdType::HiddenVideo); }
    /// A refusal is answered as not rewarded.
    void showHiddenVideo(const std::string& data);

    // The rest depend only on their switches.

    bool getNativeIntersFlag() { return IsReady(__func__, MggAdType::NativeInterst); }
    bool getIntersVideoFlag() { return IsReady(__func__, MggAdType::InterstVideo); }
    bool getVideoFlag() { return IsReady(__func__, MggAdType::Reward); }
    bool getBigNativeFlag() { return IsReady(__func__, MggAdType::NativeBig); }
    bool getFloatIconFlag() { return IsReady(__func__, MggAdType::FloatIcon); }
    bool getNativeLucencyFlag() { return IsReady(__func__, MggAdType::NativeLucency); }
    void showNativeInters(const std::string& data) { Show(IfOn(__func__, MggAdType::NativeInterst), data); }
    void showIntersVideo(const std::string& data) { Show(IfOn(__func__, MggAdType::InterstVideo), data); }
    void showReward(const std::string& data) { Show(IfOn(__func__, MggAdType::Reward), data); }
    void showBigNative(const std::string& data) { Show(IfOn(__func__, MggAdType::NativeBig), data); }
    void showFloatIcon(float posx, float posy, const std::string& data) {
        Show(IfOn(__func__, MggAdType::FloatIcon), data, posx, posy);
    }
    void showNativeLucency(float posx, float posy, const std::string& data) {
        Show(IfOn(__func__, MggAdType::NativeLucency), data, posx, posy);
    }
    void hideBigNative() { Hide(IfOn(__func__, MggAdType::NativeBig)); }
    void hideFloatIcon() { Hide(IfOn(__func__, MggAdType::FloatIcon)); }
    void hideNativeLucency() { Hide(IfOn(__func__, MggAdType::NativeLucency)); }
    void showSplash(const std::string& /*data*/) {}
    void checkBigNative() {}

private:
    // Each of these three gives null when there is nothing to show with.
    MggAdInterface* Loader(MggAdType kind) const;
    MggAdInterface* IfOn(std::string_view operation, MggAdType kind) const;
    MggAdInterface* BannerLoader(std::string_view operation) const;

    bool IsReady(std::string_view operation, MggAdType kind) const;
    void ShowDrawnInterst(const std::string& data);

    template <class... Place>
    static void Show(MggAdInterface* loader, const std::string& data, const Place&... place) {
        if (!loader)
            return;
        loader->setGameData(data);
        loader->show(place...);
    }
    static void Hide(MggAdInterface* loader);

    std::shared_ptr<MggManageAdInterface> m_MggManageAd;
    AdvertParams m_AdvertParams;
    AdRules m_Rules;
    int m_BannerCloseNum = 0;

    InterstKind m_InterstFalg = InterstKind::inters;
    int m_InStartNum = 0; ///< Requests so far, refused ones included.
    std::int64_t m_InLastTime = 0;
    float m_DelayedTime = 0;

    int m_VdStartNum = 0; ///< Requests so far, refused ones included.
    int m_VdCount = 0;
    std::int64_t m_VdLastTime = 0;
};

} // namespace ZovSDK
