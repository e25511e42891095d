#pragma once

#include "engine/base/Event.h"

#include <string_view>

namespace Engine {

/// A store's achievement service. This base is a platform without one: nobody is ever signed in.
class Achievements {
public:
    /// Told whether it worked. It may be empty, and may run at once or much later.
    using DoneCallback = std::function<void(bool)>;

    virtual ~Achievements() = default;

    virtual bool IsAvailable() const { return false; }

    virtual bool IsSignedIn() const { return false; }
    virtual void SignIn(const DoneCallback& onDone) { Invoke(onDone, false); }
    virtual void ReportProgress(std::string_view /*id*/, double /*percent*/, const DoneCallback& onDone) {
        Invoke(onDone, false);
    }
    /// Opens the service's own screen.
    virtual void Show() {}
};

} // namespace Engine
