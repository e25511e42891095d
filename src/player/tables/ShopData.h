#pragma once

#include "framework/core/Namespaces.h"
#include "player/records/ItemData.h"

#include <string>
#include <vector>

enum class kSHOP_TAB { None, Packacge, Cash, Wardrobe, DailyReward, DLC };
/// IvroAds is a rewarded video.
enum class kPAY_WAY { Cash = 1, Ruby, IvroAds, Twitter, Facebook };
/// How a purchase is granted.
enum class kSHOP_TYPE { Etc, Dlc, Card };

/// The badge on a shop row.
struct SHOP_BONUS {
    enum class kTYPE { NONE, SALE };

    kTYPE TYPE = kTYPE::NONE;
    int VALUE = 0;
};
BOOST_DESCRIBE_STRUCT(SHOP_BONUS, (), (TYPE, VALUE))

namespace Yarrow8 {

/// One row of the shop.
struct SHOP_DATA {
    int CODE = 0; ///< Also the text id of its name.
    std::string SPRITE_NAME;
    kSHOP_TAB TAB = kSHOP_TAB::None;
    kPAY_WAY PAY_WAY{};
    int ACTIVE = 0; ///< 0 hides the row.
    int AOS_ID = 0; ///< The store's product id; 0 for none.
    int IOS_ID = 0;
    bool NONCONSUMABLES = false;
    kSHOP_TYPE TYPE = kSHOP_TYPE::Etc;
    int SORT_ORDER = 0;
    int PRICE = 0;        ///< In rubies.
    int MAX_PURCHASE = 0; ///< 0 for no limit.
    int PACKAGE = 0;
    SHOP_BONUS BONUS;
    int UNTIL_DAYS = 0; ///< The term of a daily-reward product.
    std::vector<ITEM_DATA> DAILY_REWARD;
    std::vector<ITEM_DATA> ITEM;

    int GetPID() const { return AOS_ID; }
};
BOOST_DESCRIBE_STRUCT(SHOP_DATA, (),
                      (CODE, SPRITE_NAME, TAB, PAY_WAY, ACTIVE, AOS_ID, IOS_ID, NONCONSUMABLES, TYPE, SORT_ORDER, PRICE,
                       MAX_PURCHASE, PACKAGE, BONUS, UNTIL_DAYS, DAILY_REWARD, ITEM))

} // namespace Yarrow8

/// A shop row as a store knows it.
struct ProductData {
    std::string AOS_ID;
    std::string IOS_ID;
    bool NONCONSUMABLES = false;
};
