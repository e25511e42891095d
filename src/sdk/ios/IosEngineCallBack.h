#pragma once

#include "engine/scene/Component.h"

namespace ZovSDK {

/// Hears the iOS side's messages, on the object "OSEvent", and raises the channel's callbacks.
class IosEngineCallBack : public Engine::Component {
public:
    /// Stored as 100 after a login, and as 0 after a logout.
    static constexpr std::string_view kLoginKey = "Logo";

    static IosEngineCallBack& InitCallback();
    static bool IsLogin() { return true; }

    /// A malformed message is logged and changes nothing.
    bool OnMessage(std::string_view method, std::string_view text) override;
};

} // namespace ZovSDK
