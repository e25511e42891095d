#pragma once

#include "sdk/base/Builder.h"

#include <boost/describe/class.hpp>

#include <string>

/// A request for a payment. It crosses the bridges as JSON under these names.
struct ZOVPayParams {
    std::string productId{};
    std::string productName{};
    std::string productDesc{};
    int price = 0;           ///< In whole units of the currency.
    std::string extension{}; ///< The game's own reference for the order.
    int buyNum = 0;
    int coinNum = 0;
    std::string serverId{};
    std::string serverName{};
    std::string roleId{};
    std::string roleName{};
    int roleLevel = 0;
    std::string vip{};
    std::string orderId{}; ///< Comes with the result.
};
BOOST_DESCRIBE_STRUCT(ZOVPayParams, (),
                      (productId, productName, productDesc, price, extension, buyNum, coinNum, serverId, serverName,
                       roleId, roleName, roleLevel, vip, orderId))

/// Set the product's fields; builder() fills in the rest.
class ZOVPayParamsBuilder : public ZovSDK::Builder<ZOVPayParams>, public ZOVPayParams {
public:
    ZOVPayParams builder() override;

private:
    using ZOVPayParams::orderId;
};
