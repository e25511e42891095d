#pragma once

#include "framework/core/Singletons.h"
#include "services/privacy/PrivacyStrategy.h"

/// Collects the player's consent and keeps it in the settings, which every change here saves.
class PrivacyManager : public SingletonSceneObject<PrivacyManager> {
public:
    /// Installs the Android strategy. The boot does not, and without one the next two do nothing.
    void Initialization() override { m_PrivacyStrategy = std::make_unique<PrivacyAndroid>(); }
    void CheckPrivacyConsent(const Action& callback);
    void SetPrivacyConsent();

    // The steps of the strategies. The first two wait for services that never answer.

    void CheckConsentInfo(const Action& /*callback*/) {}
    void CheckAppTracking(const Action& callback);
    /// Shows the privacy popup, unless it was answered before, and then calls back.
    void CheckPrivacyPopup(const Action& callback);
    /// Runs when the question about tracking has been answered.
    void SetActionOfPreConsentChecking(Action action) { m_ActionOfPreConsent = std::move(action); }

    void AddPersonalAd(bool isAllowed) { m_ListOfIsPersonalAd.push_back(isAllowed); }
    void ConfirmAgeConsent(bool isOfAge);
    /// Personalised advertising needs every consent that was asked for.
    void SavePrivacyConsentData();

private:
    std::vector<bool> m_ListOfIsPersonalAd{true};
    Action m_ActionOfPreConsent;
    std::unique_ptr<IPrivacyStrategy> m_PrivacyStrategy;
};
