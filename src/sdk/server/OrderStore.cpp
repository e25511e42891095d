#include "sdk/server/OrderStore.h"

#include "engine/json/Mapper.h"
#include "engine/runtime/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/server/ServerReply.h"

#include <algorithm>

namespace ZovSDK {
namespace {

using Engine::Log::Level;

void Write(const std::vector<OrderInfo>& orders) {
    Engine::KeyValueStore& store = Engine::App().Store();
    if (orders.empty())
        store.DeleteKey(OrderStore::orderKey);
    else
        store.SetString(OrderStore::orderKey, Engine::ToJsonText(orders));
    store.Flush();
}

} // namespace

std::vector<OrderInfo> OrderStore::PendingOrders() {
    const std::string text = Engine::App().Store().GetString(orderKey);
    if (text.empty())
        return {};
    auto orders = Engine::FromJsonText<std::vector<OrderInfo>>(text);
    if (orders)
        return std::move(*orders);
    LogServer(Level::Error, fmt::format("{} is unreadable: {}", orderKey, orders.Error()));
    return {};
}

void OrderStore::saveOrder(const OrderInfo& order) {
    std::vector<OrderInfo> orders = PendingOrders();
    if (std::ranges::find(orders, order.orderId, &OrderInfo::orderId) != orders.end()) {
        LogServer(Level::Info, "saveOrder------------------->already stored:" + order.orderId);
        return;
    }
    orders.push_back(order);
    Write(orders);
}

void OrderStore::removeOrder(const std::string& orderId) {
    std::vector<OrderInfo> orders = PendingOrders();
    if (orders.empty()) {
        LogServer(Level::Info, "removeOrder------------------->faild");
        return;
    }
    std::erase_if(orders, [&](const OrderInfo& order) { return order.orderId == orderId; });
    Write(orders);
}

} // namespace ZovSDK
