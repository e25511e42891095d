#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Routine.h"
#include "sdk/ZovSDKInterface.h"
#include "sdk/server/OrderStore.h"

#include <optional>

namespace ZovSDK {

/// The client of the publisher's servers, which a mini-game platform drives. Logins and payments are answered through
/// the channel's callbacks. It lives as long as the run, and so outlives every request.
class ZovSDKMiniManager : public OrderStore {
public:
    /// The last advertisement configuration that was downloaded.
    static constexpr std::string_view AdKey = "AdConfigData";

    static ZovSDKMiniManager& Instance();

    /// An order is ready for the platform's own payment step. Carries the server's data as JSON.
    TextCallback OnOrderSuccess;
    Engine::Action OnOrderFail;

    /// Trades the platform's login data for a token. Then come the advertisements, the orders and the attribution.
    void login(const std::string& json);
    void getAdConfigToApp();

    // The road of an order: pay, the platform's payment step, its confirmation, delivery, orderComplete.

    void pay(const ZOVPayParams& payParams);
    void createOrder(const ZOVPayParams& payParams);
    void wxPay(const std::string& productId, const std::string& orderId);
    void tiktokPay(const std::string& productId, const std::string& orderId);
    void ksPayBack(const std::string& productId, const std::string& orderId);
    void payQuery(const std::string& productId, const std::string& orderId);
    /// Until this is called, every poll reports a paid order again.
    void orderComplete(const std::string& orderId);
    void kspayDiscount(const DiscountCallback& callback);

    // Orders that were left on that road.

    /// Fetches those that the server still holds, and goes on to checkOrder.
    void checkFailOrder();
    /// Starts the poll, unless it is running.
    void checkOrder();
    void queryLocal();
    void analyticsPay(const std::string& orderId);

    // Attribution. Each step leads to the next.

    void ascribeTrackLink();
    void ascribeTrackActive();
    void reportUserAscribeTrack();

private:
    void FollowLogin();
    std::optional<ZOVPayParams> FindPayment(const std::string& orderId) const;
    void Confirm(std::string step, std::string url, const Engine::WebFields& form, const std::string& productId,
                 const std::string& orderId);

    /// Of the last order created.
    std::optional<ZOVPayParams> m_PayParams;
    Engine::RoutineHandle m_Poll;
};

} // namespace ZovSDK
