#pragma once

#include "engine/base/Event.h"

namespace ZovSDK {

/// What a caller wants to hear about an advertisement. Any of them may be empty.
struct AdCallbacks {
    Engine::Action onAdShowSuccess{};
    Engine::Action onAdShowFailed{};
    Engine::Action onAdClicked{};
    Engine::Action OnAdClosed{};
};

} // namespace ZovSDK
