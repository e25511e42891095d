#pragma once

#include "sdk/sample/FirstOfItsKind.h"

namespace ZovSDK {

/// A component that is always there, for a platform's code to run its routines on.
class Helper : public FirstOfItsKind<Helper> {
public:
    void Init() {}

private:
    void OnCreate() override {
        if (!BecomeInstance())
            Remove();
    }

    DESCRIBE_COMPONENT(Helper, Engine::Component, Init)
};

} // namespace ZovSDK
