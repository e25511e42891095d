#pragma once

#include "engine/base/Event.h"
#include "framework/core/Singletons.h"

namespace Yarrow8 {

/// Calls between modules that must not know each other.
struct GameEvents : SingletonObject<GameEvents> {
    /// An outside service has started (true) or stopped waiting for an answer. The busy indicator listens.
    Event<bool> OnServiceConnection;
    /// Raised by RestartGame(). The boot object listens.
    Event<> OnRestartRequested;
};

} // namespace Yarrow8
