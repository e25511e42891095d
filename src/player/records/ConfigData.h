#pragma once

#include "framework/core/Namespaces.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

/// How the player signed in. Every way leads to the same local save.
enum class kLOGIN_TYPE { None, Guest, Google, Facebook, Twitter, Apple };
BOOST_DESCRIBE_ENUM(kLOGIN_TYPE, None, Guest, Google, Facebook, Twitter, Apple)

namespace Yarrow8 {

/// The settings, stored apart from the save record.
struct CONFIG_DATA {
    bool VIBRATE = true;
    float VOLUME_BGM = 1;
    float VOLUME_EFFECT = 1;
    bool IS_GUEST = false;
    bool AUTO_LOGIN = false;
    bool USE_FACEBOOK = false;
    bool PUSH = true;
    kLOGIN_TYPE LOGIN_TYPE = kLOGIN_TYPE::None;
    int BUNDLE_VERSION = 0;
    bool IS_CHECK_POLICY = false; ///< The privacy popup was answered.
    bool IS_PERSONAL_AD = false;
    bool IS_DO_NOT_SELL = false;
    int AGE = 0;
    bool IS_AGE_RESTRICTED_USER = true; ///< Until the age notice is confirmed.
};
BOOST_DESCRIBE_STRUCT(CONFIG_DATA, (),
                      (VIBRATE, VOLUME_BGM, VOLUME_EFFECT, IS_GUEST, AUTO_LOGIN, USE_FACEBOOK, PUSH, LOGIN_TYPE,
                       BUNDLE_VERSION, IS_CHECK_POLICY, IS_PERSONAL_AD, IS_DO_NOT_SELL, AGE, IS_AGE_RESTRICTED_USER))

} // namespace Yarrow8
