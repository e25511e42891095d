/*
 * Listens for payment and gift-code results and adds the coins that they bring to one count. Start
 * sets both handlers on the channel, so results that arrive earlier do not reach this panel.
 */
#include "sdk/sample/PayPanel.h"

#include "engine/base/Log.h"
#include "sdk/ZovSDKManager.h"

namespace ZovSDK {

namespace Log = Engine::Log;

void PayPanel::Start() {
    ZovSDKInterface& channel = ZovSDKManager::Instance().Interface();
    channel.OnPayResult = Guarded([this](auto&&... result) { OnPayResult(result...); });
    channel.OnRedeemResult =
        Guarded([this](int propNumber, const std::string& propType, const std::string& msg,
                       const std::string& /*list*/) { OnRedeemResult(propNumber, propType, msg); });
}

void PayPanel::OnPayResult(int code, const std::string& productId, const std::string& orderId) {
    if (code == ZovSDKInterface::kPaid) {
        // The coins are granted first and the delivery is reported after that, so that the SDK
        // does not hear of goods the player has yet to get.
        PayResults(productId);
        Log::Info("支付成功");
        Log::Info("Payment successful");
        ZovSDKManager::Instance().SetPropDeliveredComplete(orderId);
    } else if (code == ZovSDKInterface::kPayFailed) {
        Log::Info("支付失败");
        Log::Info("Payment failed");
    }
}

void PayPanel::OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg) {
    // Success is told by the exact text of the message, not by a code.
    if (msg != "success") {
        Log::Info("道具下放失败");
        return;
    }
    Log::Info("道具下放成功");
    // Only golds change the count: 20 of them add 20 coins, while another type is just logged.
    if (propType == "golds")
        m_CoinCount += propNumber;
}

// From a count of 0, paying for Coin1 gives 5 and then Coin5 gives 15.
void PayPanel::PayResults(const std::string& productId) {
    if (productId == "Coin1")
        m_CoinCount += 5;
    else if (productId == "Coin5")
        m_CoinCount += 10;
}

} // namespace ZovSDK
