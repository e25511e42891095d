#pragma once

#include "engine/scene/Component.h"

namespace ZovSDK {

/// Hears the Android side's messages, on the object "ZovReceive", and raises the channel's callbacks.
class ZovSDKCallback : public Engine::Component {
public:
    static ZovSDKCallback& InitCallback();

    /// Takes {"type", "msg"}. A malformed message is logged and changes nothing.
    static void recieveMessageFromAndroid(std::string_view text);

    bool OnMessage(std::string_view method, std::string_view text) override;
};

} // namespace ZovSDK
