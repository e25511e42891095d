#pragma once

// The numbers and names that the publisher's Android side has fixed.

#include <string_view>

namespace ZovSDK {

/// The messages from the game. It never sends getBigNativeFlag, checkBigNative or showNativeInters.
enum class SendAndroid {
    Login = 1,
    Pay = 2,
    ShowInter = 3,
    ShowBanner = 4,
    ShowRewardedVideo = 5,
    Gift = 6,
    payOK = 7,
    Exit = 8,
    ShowSplash = 11,
    getGameObbRes = 12,
    OpenMoment = 13,
    HideBanner = 14,
    getBigNativeFlag = 15,
    hideBigNative = 16,
    checkBigNative = 17,
    OpenMoreGame = 18,
    showBigNative = 19,
    UmCustomEvent = 20,
    switchAccount = 22,
    onLogout = 23,
    UmRegisterEvent = 24,
    setGameArchive = 25,
    getGameArchive = 26,
    showNativeInters = 27,
    setVibrator = 28,
    getBlockedWords = 30,
    ClearGameArchive = 31,
    showHiddenVideo = 32,
    callSpecialFinc = 33,
    ShowFloatIcon = 34,
    HideFloatIcon = 35,
    SelectmutualPush = 37,
    setUserProperty = 38,
    submitExtraData = 39,
    showProtocol = 40,
    showUserAgreement = 41,
    ShowNativeLucency = 42,
    HideNativeLucency = 43,
    SelectCrossPush = 44,
    updateApk = 45,
    setUserSetOnce = 46,
    setTrackUserAdd = 47
};

/// The messages back.
enum class FromAndroid {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    PayResult = 5,
    onRedeemResult = 6,
    onResult = 7,
    onResourceResult = 8,
    LogOut = 9,
    onSwitchAccount = 10,
    getGameArchive = 12,
    OnSelectResult = 13,
    onAdResult = 14,
    ThirdResult = 15
};

/// The function names that callSpecialFinc knows.
struct CallSpecialFinc {
    static constexpr std::string_view TAPTAPSHARE = "TaptapShare";
};

} // namespace ZovSDK
