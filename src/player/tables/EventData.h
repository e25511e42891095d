#pragma once

#include "player/tables/RowParts.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// An Offerwall event names one of these in its action's VALUE.
enum class kOFFERWALL_TYPE { TAPJOY = 1, Carrot };
BOOST_DESCRIBE_ENUM(kOFFERWALL_TYPE, TAPJOY, Carrot)

/// What an event's button does.
struct EventActionData {
    enum class kTYPE { None, InApp, Offerwall, OpenUrl, Quest, DM, Card, Shop };

    kTYPE TYPE = kTYPE::None;
    std::string VALUE; ///< A product id, an offerwall's name or an address.
};
BOOST_DESCRIBE_STRUCT(EventActionData, (), (TYPE, VALUE))

/// A regular shop row and the sale row that takes its place.
struct EventShopData {
    int INDEX = 0;
    int SALE_INDEX = 0;

    /// The two rows' codes on this platform. An index that the platform does not renumber stands for itself.
    int DefaultIndex() const;
    int SaleIndex() const;
};
BOOST_DESCRIBE_STRUCT(EventShopData, (), (INDEX, SALE_INDEX))

/// The size and place of an event's picture.
struct EventImageData {
    int WIDTH = 0;
    int HEIGHT = 0;
    std::string IMAGE_PATH;
};
BOOST_DESCRIBE_STRUCT(EventImageData, (), (WIDTH, HEIGHT, IMAGE_PATH))

/// One timed event.
struct EventData {
    std::int64_t STDT = 0; ///< With EDDT, its window; both 0 means always.
    std::int64_t EDDT = 0;
    std::string PLATFORM; ///< Empty for all.
    int TITLE_INDEX = 0;
    std::string BUNDLE_NAME;
    std::string IMAGE_NAME; ///< Empty for an event that shows the text CONTENT_INDEX.
    int CONTENT_INDEX = 0;
    int DESC_INDEX = 0;
    EventActionData ACTION;
    bool TIMER = false;
    LanguageBoolData LANGUAGE;
    std::vector<EventShopData> SHOP;

    /// The window as game times. Read these, not the fields: an Offerwall event's are written in universal time.
    std::int64_t StartTime() const;
    std::int64_t EndTime() const;
    bool IsValidTime(std::int64_t now) const;
    /// From universal time to game time.
    static std::int64_t ParseToLocalDT(std::int64_t utcMilliseconds);

    /// The pairing whose sale row has this code.
    std::optional<EventShopData> TryGetShopData(int shopCode) const;
    bool IsShopData(int shopCode) const { return TryGetShopData(shopCode).has_value(); }
};
BOOST_DESCRIBE_STRUCT(EventData, (),
                      (STDT, EDDT, PLATFORM, TITLE_INDEX, BUNDLE_NAME, IMAGE_NAME, CONTENT_INDEX, DESC_INDEX, ACTION,
                       TIMER, LANGUAGE, SHOP))
