#pragma once

#include "sdk/sample/FirstOfItsKind.h"

namespace ZovSDK {

/// Runs a first scene that waits for the publisher's login, and then loads scene 1. It needs an object of its own.
class FirstIn : public FirstOfItsKind<FirstIn> {
private:
    void OnCreate() override;

    DESCRIBE_COMPONENT(FirstIn, Engine::Component)
};

} // namespace ZovSDK
