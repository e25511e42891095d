#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace ZovSDK {

/// The server client's settings, from the built-in asset "MiniSDKConfig", and what the login adds to them.
struct MiniSDKConfig {
    /// A channel id is the game's id times this, plus the platform's number.
    static constexpr int kChannelsPerGame = 10000;

    static MiniSDKConfig& Instance();

    std::string Baseurl;
    bool onlineGame = false; ///< The game's own server confirms payments, so no order is kept or polled here.
    int gameType = 3;        ///< 2 sells only, 3 sells and advertises, anything else advertises only.
    int gameId = 0;
    std::string gameVersion = "1.0.0";
    int gameVersionCode = 1;
    int channelId = 0;
    std::string sdkVersionCode = "0";

    std::string userId;
    std::string token;
    std::string nickName;
    std::string openId;
};
BOOST_DESCRIBE_STRUCT(MiniSDKConfig, (),
                      (Baseurl, onlineGame, gameType, gameId, gameVersion, gameVersionCode, channelId, sdkVersionCode))

/// The attribution settings, from the built-in asset "MiniTtrackConfig", and what the platform and the servers add.
struct MiniTtrackConfig {
    static MiniTtrackConfig& Instance();

    std::string trackBaseurl;
    bool trackSwitch = false;
    std::string trackChannelId;
    std::string trackAppKey;

    std::string trackParams;
    std::string trackDeviceId;
    std::string trackOpenId;
    std::string deviceSource;
    std::string trackToken;
};
BOOST_DESCRIBE_STRUCT(MiniTtrackConfig, (), (trackBaseurl, trackSwitch, trackChannelId, trackAppKey))

} // namespace ZovSDK
