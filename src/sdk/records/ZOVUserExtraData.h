#pragma once

#include "sdk/base/Builder.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

/// The player's role, as the publisher wants it. It crosses the bridges as JSON under these names.
struct ZOVUserExtraData {
    int dataType = 0;
    std::string roleID{};
    std::string roleName{};
    std::string roleLevel{};
    int serverID = 0;
    std::string serverName{};
    int moneyNum = 0;
    std::int64_t roleCreateTime = 0;
    std::int64_t roleLevelUpTime = 0;
    std::string vip{};
    int roleGender = 0;
    std::string professionID{};
    std::string professionName{};
    std::string power{};
    std::string partyID{};
    std::string partyName{};
};
BOOST_DESCRIBE_STRUCT(ZOVUserExtraData, (),
                      (dataType, roleID, roleName, roleLevel, serverID, serverName, moneyNum, roleCreateTime,
                       roleLevelUpTime, vip, roleGender, professionID, professionName, power, partyID, partyName))

/// Set the fields that the game knows; builder() fills in the rest.
class ZOVUserExtraDataBuilder : public ZovSDK::Builder<ZOVUserExtraData>, public ZOVUserExtraData {
public:
    ZOVUserExtraData builder() override;
};
