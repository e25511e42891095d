// The server client's orders.

#include "sdk/server/ZovSDKMiniManager.h"

#include "engine/storage/KeyValueStore.h"
#include "sdk/GameSetting.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/server/MiniSDKConfig.h"
#include "sdk/server/ServerReply.h"

namespace ZovSDK {
namespace {

using Engine::Invoke;
using Engine::WebFields;
using Engine::Log::Level;

constexpr int kCentsPerUnit = 100;
constexpr float kPollSeconds = 20;
/// The status with which the server disowns an order.
constexpr int kUnknownOrder = 400;
/// Every later state of an order is a paid one.
constexpr int kLastUnpaidState = 1;

const MiniSDKConfig& Config() {
    return MiniSDKConfig::Instance();
}

void RaisePayResult(bool isPaid, const std::string& productId, const std::string& orderId) {
    Invoke(ZovSDKManager::Instance().Interface().OnPayResult,
           isPaid ? ZovSDKInterface::kPaid : ZovSDKInterface::kPayFailed, productId, orderId);
}

WebFields NewOrderForm(const ZOVPayParams& order) {
    const std::int64_t units = std::int64_t{order.price} * (order.buyNum == 0 ? 1 : order.buyNum);
    WebFields form{{"channelId", std::to_string(Config().channelId)},
                   {"gameVersion", Config().gameVersion},
                   {"gameId", std::to_string(Config().gameId)},
                   {"sdkVersionCode", Config().sdkVersionCode},
                   {"productId", order.productId},
                   {"productName", order.productName},
                   {"productDesc", order.productDesc},
                   {"orderMoney", std::to_string(units * kCentsPerUnit)}};
    const WebFields optional{{"extension", order.extension},
                             {"roleId", order.roleId},
                             {"roleLevel", order.roleLevel == 0 ? "" : std::to_string(order.roleLevel)},
                             {"roleName", order.roleName},
                             {"serverId", order.serverId},
                             {"serverName", order.serverName},
                             {"vip", order.vip}};
    for (const auto& field : optional) {
        if (!field.second.empty())
            form.push_back(field);
    }
    return form;
}

WebFields KnownOrderForm(const std::string& orderId) {
    return {{"userId", Config().userId}, {"channelId", std::to_string(Config().channelId)}, {"orderId", orderId}};
}

/// One platform wants every pending order confirmed anew.
bool ConfirmsOrdersAgain() {
    constexpr int kPlatformNumber = 2043;
    return GameSetting::Instance().IsWeiXin() &&
           Config().channelId % MiniSDKConfig::kChannelsPerGame == kPlatformNumber;
}

} // namespace

void ZovSDKMiniManager::pay(const ZOVPayParams& payParams) {
    // The reply is neither read nor logged: it only has to arrive.
    const auto onRefreshed = [this, payParams](const Engine::WebResponse& response) {
        if (response.error.empty()) {
            createOrder(payParams);
            return;
        }
        LogServer(Level::Warning, "pay------------------->error:" + response.error);
        Invoke(OnOrderFail);
    };
    HttpRequest::Instance().HttpRequestPost(
        Urls().refToeknApi, {{"userId", Config().userId}, {"zovsdkToken", Config().token}}, onRefreshed);
}

void ZovSDKMiniManager::createOrder(const ZOVPayParams& payParams) {
    Post("createOrder", Urls().payApi, NewOrderForm(payParams), [this, payParams](const ServerReply& reply) {
        if (!reply.IsOk()) {
            Invoke(OnOrderFail);
            return;
        }
        const WireValue data = reply.Data();
        const std::string orderId = data["orderId"].Text();
        // The order is on the disk before the player is asked for money.
        if (!Config().onlineGame)
            saveOrder({orderId, data["productId"].Text(), payParams.price, payParams.productName});
        m_PayParams = payParams;
        m_PayParams->orderId = orderId;
        Invoke(OnOrderSuccess, data.Text());
    });
}

void ZovSDKMiniManager::wxPay(const std::string& productId, const std::string& orderId) {
    Confirm("wxPay", Urls().wxPay, {{"outTradeNo", orderId}}, productId, orderId);
}

void ZovSDKMiniManager::tiktokPay(const std::string& productId, const std::string& orderId) {
    Confirm("tiktokPay", Urls().tiktokPay, {{"customId", orderId}}, productId, orderId);
}

void ZovSDKMiniManager::ksPayBack(const std::string& productId, const std::string& orderId) {
    Confirm("ksPayBack", Urls().kspay, {{"orderId", orderId}}, productId, orderId);
}

void ZovSDKMiniManager::Confirm(std::string step, std::string url, const WebFields& form, const std::string& productId,
                                const std::string& orderId) {
    Post(std::move(step), std::move(url), form, [this, productId, orderId](const ServerReply& reply) {
        if (!reply.IsOk()) {
            RaisePayResult(false, productId, orderId);
        } else if (Config().onlineGame) {
            RaisePayResult(true, productId, orderId);
            analyticsPay(orderId);
        } else {
            payQuery(productId, orderId);
        }
    });
}

void ZovSDKMiniManager::payQuery(const std::string& productId, const std::string& orderId) {
    if (Config().onlineGame) {
        RaisePayResult(true, productId, orderId);
        LogServer(Level::Info, "payQuery------------------->an online game needs no order query");
        return;
    }
    Post("payQuery", Urls().payQuery, KnownOrderForm(orderId), [this, productId, orderId](const ServerReply& reply) {
        if (!reply.HasArrived())
            return;
        bool isPaid = false;
        bool isOver = reply.Is(kUnknownOrder);
        if (reply.IsOk()) {
            const WireValue data = reply.Data();
            isPaid = data["orderState"].Int() > kLastUnpaidState;
            isOver = data["pollOrderNum"].Int() >= data["pollOrderNumLimited"].Int();
        }
        // Looked up first: both the last poll and the delivery take the order out of the store.
        const std::optional<ZOVPayParams> payment = isPaid ? FindPayment(orderId) : std::nullopt;
        if (isOver)
            removeOrder(orderId);
        RaisePayResult(isPaid, productId, orderId);
        if (payment)
            AnalyticsManager::Instance().Pay(*payment);
    });
}

void ZovSDKMiniManager::orderComplete(const std::string& orderId) {
    Post("orderComplete", Urls().payComplete, KnownOrderForm(orderId));
    removeOrder(orderId);
}

void ZovSDKMiniManager::kspayDiscount(const DiscountCallback& callback) {
    const auto onReply = [callback](const ServerReply& reply) {
        Invoke(callback, reply.IsOk(), reply.IsOk() ? reply.Data().Text() : "");
    };
    const auto onBroken = [callback](const std::string& error) { Invoke(callback, false, error); };
    Post("kspayDiscount", Urls().kspayDiscount + "?userId=" + Engine::EscapeUrl(Config().userId), {}, onReply,
         onBroken);
}

void ZovSDKMiniManager::checkFailOrder() {
    const WebFields form{{"gameId", std::to_string(Config().gameId)},
                         {"gameVersion", Config().gameVersion},
                         {"userId", Config().userId}};
    const auto onReply = [this](const ServerReply& reply) {
        if (reply.IsOk()) {
            for (const WireValue& order : reply.Data().Elements())
                saveOrder({order["orderId"].Text(), order["productId"].Text(), order["realMoney"].Int() / kCentsPerUnit,
                           order["productName"].TextOrEmpty()});
        }
        checkOrder();
    };
    // The orders stored here are polled whatever the server's list looks like, or a paid one waits for the next login.
    const auto onBroken = [this](const std::string& /*why*/) { checkOrder(); };
    Post("checkFailOrder", Urls().checkOrder, form, onReply, onBroken);
}

void ZovSDKMiniManager::checkOrder() {
    if (ConfirmsOrdersAgain()) {
        LogServer(Level::Info, "checkOrder------------------->" + Engine::App().Store().GetString(orderKey));
        for (const OrderInfo& order : PendingOrders())
            wxPay(order.productId, order.orderId);
    }
    if (m_Poll.IsAlive() || Config().onlineGame)
        return;
    m_Poll = HttpRequest::Instance().setDelayTime(kPollSeconds, HttpRequest::kForever, [this] { queryLocal(); });
    queryLocal();
}

void ZovSDKMiniManager::queryLocal() {
    for (const OrderInfo& order : PendingOrders())
        payQuery(order.productId, order.orderId);
}

void ZovSDKMiniManager::analyticsPay(const std::string& orderId) {
    if (const std::optional<ZOVPayParams> payment = FindPayment(orderId))
        AnalyticsManager::Instance().Pay(*payment);
}

std::optional<ZOVPayParams> ZovSDKMiniManager::FindPayment(const std::string& orderId) const {
    if (m_PayParams && m_PayParams->orderId == orderId)
        return m_PayParams;
    for (const OrderInfo& order : PendingOrders()) {
        if (order.orderId == orderId)
            return ZOVPayParams{.productId = order.productId,
                                .productName = order.productName,
                                .price = order.orderMoney,
                                .orderId = orderId};
    }
    return std::nullopt;
}

} // namespace ZovSDK
