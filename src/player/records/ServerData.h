#pragma once

#include "framework/core/Namespaces.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

/// The version gate.
struct PlatformData {
    int ESSENTIAL_VERSION = 0; ///< Older builds must update.
    int REVIEW_VERSION = 0;    ///< The build that a store is reviewing.
    std::string URL;           ///< The store page.
    int BUNDLE_VERSION = 0;
};
BOOST_DESCRIBE_STRUCT(PlatformData, (), (ESSENTIAL_VERSION, REVIEW_VERSION, URL, BUNDLE_VERSION))

/// One picture of the notice board.
struct NoticeData {
    std::string APP_EVENT; ///< Its name for analytics.
    std::string AOS_URL;
    std::string IOS_URL;
    std::int64_t STDT = 0; ///< 0 leaves that end of the window open.
    std::int64_t EDDT = 0;
    int ORDER_BY_ASC = 0;
    std::string PLATFORM; ///< Empty for all.
    std::string IMAGE_PATH;
};
BOOST_DESCRIBE_STRUCT(NoticeData, (), (APP_EVENT, AOS_URL, IOS_URL, STDT, EDDT, ORDER_BY_ASC, PLATFORM, IMAGE_PATH))

/// What the picture cache knows about a downloaded notice.
struct NoticeFileData {
    int WIDTH = 0;
    int HEIGHT = 0;
    std::string IMAGE_PATH;
};
BOOST_DESCRIBE_STRUCT(NoticeFileData, (), (WIDTH, HEIGHT, IMAGE_PATH))

/// One picture of the rotating banner.
struct CustomBannerData {
    std::string PROJECT_NAME;
    std::string LANGUAGE_CODE;
    std::string URL;
    std::string IMAGE_PATH;
};
BOOST_DESCRIBE_STRUCT(CustomBannerData, (), (PROJECT_NAME, LANGUAGE_CODE, URL, IMAGE_PATH))

namespace Yarrow8 {

/// The start-up record: built on the device at every start, never stored.
struct SERVER_DATA {
    std::string FAQ;
    PlatformData PLATFORM;
    std::vector<NoticeData> NOTICE;
    std::int64_t DT = 0; ///< The universal time from which the game clock counts.
    bool ACTIVE_USER_TACKING = false;
    std::vector<CustomBannerData> CUSTOM_BANNER;
};
BOOST_DESCRIBE_STRUCT(SERVER_DATA, (), (FAQ, PLATFORM, NOTICE, DT, ACTIVE_USER_TACKING, CUSTOM_BANNER))

} // namespace Yarrow8
