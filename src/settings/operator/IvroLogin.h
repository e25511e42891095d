#pragma once

#include "sdk/ZovSDKManager.h"

/// Lets a template's button start the publisher's login.
class IvroLogin : public Component {
public:
    void Login() { ZovSDKManager::Instance().Login(); }

    DESCRIBE_COMPONENT(IvroLogin, Component, Login)
};
