#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace ZovSDK {

/// An order that has been created and is neither delivered nor given up.
struct OrderInfo {
    std::string orderId{};
    std::string productId{};
    int orderMoney = 0; ///< In whole units of the currency.
    std::string productName{};
};
BOOST_DESCRIBE_STRUCT(OrderInfo, (), (orderId, productId, orderMoney, productName))

/// The pending orders in the key-value store. Every change reaches the disk at once.
class OrderStore {
public:
    static constexpr std::string_view orderKey = "ZOVORDER";

    /// An unreadable list is logged and counts as empty; the server sends its paid orders again at the next login.
    static std::vector<OrderInfo> PendingOrders();
    /// An order that is already stored stays as it is.
    static void saveOrder(const OrderInfo& order);
    static void removeOrder(const std::string& orderId);
};

} // namespace ZovSDK
