/*
 * Gives implementations two shared helpers: one turns away incomplete payment requests, the other
 * sends an advertisement report to the callback for its type.
 */
#include "sdk/ZovSDKInterface.h"

#include "engine/base/Log.h"

namespace ZovSDK {

bool ZovSDKInterface::checkPayParams(const ZOVPayParams& payParams) const {
    // Only the first missing field is logged.
    if (payParams.productId.empty())
        Engine::Log::Warning("支付失败，产品id为空");
    else if (payParams.productName.empty())
        Engine::Log::Warning("支付失败，产品名称为空");
    else if (payParams.productDesc.empty())
        Engine::Log::Warning("支付失败，产品描述为空");
    else
        return true;
    // The caller hears of the refusal as of any failed payment, with an empty order id. An
    // implementation must stop when it gets false, or the request would be answered twice.
    Engine::Invoke(OnPayResult, kPayFailed, payParams.productId, "");
    return false;
}

void ZovSDKInterface::RaiseAdResult(const AdParams& report) const {
    switch (report.adType) {
    case AdParams::AD_TYPE_SPLASH: Engine::Invoke(OnSplashResult, report); break;
    case AdParams::AD_TYPE_BANNER: Engine::Invoke(OnBannerResult, report); break;
    case AdParams::AD_TYPE_INTERSTITIAL: Engine::Invoke(OnIntersResult, report); break;
    // Video reports go to OnVideoResult; OnRewardVideo is not raised here.
    case AdParams::AD_TYPE_VIDEO: Engine::Invoke(OnVideoResult, report); break;
    case AdParams::AD_TYPE_NATIVEBIG: Engine::Invoke(OnNativeResult, report); break;
    case AdParams::AD_TYPE_FLOAT_ICON: Engine::Invoke(OnFloatIconResult, report); break;
    case AdParams::AD_TYPE_NATIVE_LUCENCY: Engine::Invoke(OnNativeLucencyResult, report); break;
    // A report of an unlisted type is dropped without a log entry.
    default: break;
    }
}

} // namespace ZovSDK
