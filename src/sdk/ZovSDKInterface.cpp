#include "sdk/ZovSDKInterface.h"

#include "engine/base/Log.h"

namespace ZovSDK {

bool ZovSDKInterface::checkPayParams(const ZOVPayParams& payParams) const {
    if (payParams.productId.empty())
        Engine::Log::Warning("支付失败，产品id为空");
    else if (payParams.productName.empty())
        Engine::Log::Warning("支付失败，产品名称为空");
    else if (payParams.productDesc.empty())
        Engine::Log::Warning("支付失败，产品描述为空");
    else
        return true;
    Engine::Invoke(OnPayResult, kPayFailed, payParams.productId, "");
    return false;
}

} // namespace ZovSDK
