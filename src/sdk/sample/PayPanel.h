#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ZovSDK {

/// Shows how a game takes payments and gift codes: it grants coins, and then tells the SDK of the delivery.
class PayPanel : public Engine::Component {
public:
    int CoinCount() const { return m_CoinCount; }

private:
    void Start() override;

    void OnPayResult(int code, const std::string& productId, const std::string& orderId);
    void OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg);
    void PayResults(const std::string& productId);

    int m_CoinCount = 0;

    DESCRIBE_COMPONENT(PayPanel, Engine::Component, m_CoinCount)
};

} // namespace ZovSDK
