#pragma once

#include "engine/base/Log.h"

namespace ZovSDK {

/// Reports a call that an implementation does not support, and gives the empty answer. The game plays on.
template <class T = void>
T NotImplemented(std::string_view operation) {
    Engine::Log::Error("[ZovSDK] {} is not implemented", operation);
    return T();
}

} // namespace ZovSDK
