#pragma once

#include "engine/platform/JavaBridge.h"
#include "engine/platform/Permissions.h"

namespace Testing {

/// An Android phone that tells only its API level.
struct Phone : Engine::JavaBridge {
    bool IsAvailable() const override { return true; }
    Engine::Result<Engine::JavaValue> GetStatic(std::string_view /*className*/, std::string_view /*field*/) override {
        return Engine::JavaValue(apiLevel);
    }

    int apiLevel = 33;
};

/// Leaves the answer to the last request to the test.
struct PermissionDialog : Engine::Permissions {
    void Request(std::string_view /*permission*/, const AnswerCallback& onAnswer) override { answer = onAnswer; }

    AnswerCallback answer;
};

} // namespace Testing
