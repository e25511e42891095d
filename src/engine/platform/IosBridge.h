#pragma once

#include "engine/base/Result.h"

#include <string_view>
#include <vector>

namespace Engine {

/// Calls into an iOS application's native side, which answers later through Application::DeliverMessage.
/// This base is the bridge of a platform without one.
class IosBridge {
public:
    virtual ~IosBridge() = default;

    virtual bool IsAvailable() const { return false; }

    /// Arguments and the result travel as text.
    virtual Result<std::string> Call(std::string_view function, const std::vector<std::string>& /*arguments*/) {
        return Failure{"The iOS bridge is not available (" + std::string(function) + ")"};
    }
};

} // namespace Engine
