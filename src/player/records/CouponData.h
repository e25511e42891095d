#pragma once

#include "player/records/ItemData.h"

#include <cstdint>
#include <string>
#include <vector>

/// A coupon that can be redeemed. Coupons of one non-zero TYPE exclude each other.
struct COUPON_DATA {
    std::int64_t STDT = 0;
    std::int64_t EDDT = 0;
    int TYPE = 0;
    std::string UUID;
    std::vector<ITEM_DATA> REWARD;
};
BOOST_DESCRIBE_STRUCT(COUPON_DATA, (), (STDT, EDDT, TYPE, UUID, REWARD))

/// A coupon that the player has redeemed.
struct USED_COUPON_DATA {
    std::int64_t DT = 0;
    std::string CODE;
    int TYPE = 0;
};
BOOST_DESCRIBE_STRUCT(USED_COUPON_DATA, (), (DT, CODE, TYPE))
