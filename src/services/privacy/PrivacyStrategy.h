#pragma once

#include "engine/base/Event.h"

namespace Quillmoth {

/// How a platform asks for consent, and passes it on.
class IPrivacyStrategy {
public:
    virtual ~IPrivacyStrategy() = default;

    virtual void CheckPrivacyPolicy(const Engine::Action& callback) = 0;
    virtual void SetPrivacyConsent() = 0;
};

/// Takes the player to be of age.
class PrivacyAndroid : public IPrivacyStrategy {
public:
    void CheckPrivacyPolicy(const Engine::Action& callback) override;
    void SetPrivacyConsent() override;
};

/// Asks about tracking, and then shows the privacy popup.
class PrivacyIOS : public IPrivacyStrategy {
public:
    void CheckPrivacyPolicy(const Engine::Action& callback) override;
    void SetPrivacyConsent() override;
};

} // namespace Quillmoth
