#pragma once

#include "engine/base/Event.h"

#include <string_view>

namespace Engine {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

/// A phone's runtime permissions, by their Android names. This base is a platform without any: it grants none.
class Permissions {
public:
    using AnswerCallback = std::function<void(PermissionAnswer)>;

    virtual ~Permissions() = default;

    virtual bool IsAvailable() const { return false; }

    virtual bool IsGranted(std::string_view /*permission*/) const { return false; }
    /// Asks the player. The callback may be empty, and may run at once or much later.
    virtual void Request(std::string_view /*permission*/, const AnswerCallback& onAnswer) {
        Invoke(onAnswer, PermissionAnswer::Denied);
    }
};

} // namespace Engine
