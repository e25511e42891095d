/*
 * Gathers the answers about consent and writes them to the settings. Outside callers go through
 * the installed strategy, which calls back into the steps here in its own order and finishes with
 * SavePrivacyConsentData.
 */
#include "services/privacy/PrivacyManager.h"

#include "framework/core/GameManager.h"
#include "player/DataManager.h"
#include "services/privacy/iOSManager.h"

#include <algorithm>

void PrivacyManager::CheckPrivacyConsent(const Action& callback) {
    if (m_PrivacyStrategy)
        m_PrivacyStrategy->CheckPrivacyPolicy(callback);
}

void PrivacyManager::SetPrivacyConsent() {
    if (m_PrivacyStrategy)
        m_PrivacyStrategy->SetPrivacyConsent();
}

void PrivacyManager::CheckAppTracking(const Action& callback) {
    iOSManager::Instance().Initialization(Guarded([this, callback](int state) {
        // The answer is recorded before the callbacks run, since they may lead to the save that
        // reads it.
        AddPersonalAd(state == iOSManager::kTrackingAuthorized);
        Invoke(m_ActionOfPreConsent);
        Invoke(callback);
    }));
}

void PrivacyManager::CheckPrivacyPopup(const Action& callback) {
    if (DataManager::Instance().GetConfigData().IS_CHECK_POLICY) {
        Invoke(callback);
        return;
    }
    GameManager::Instance().Push<UIPrivacyPopup>(Action([callback] {
        // Stored before calling back, so the popup is not shown again once it has been answered.
        DataManager::Instance().GetConfigData().IS_CHECK_POLICY = true;
        DataManager::Instance().SaveConfigData();
        Invoke(callback);
    }));
}

void PrivacyManager::ConfirmAgeConsent(bool isOfAge) {
    DataManager::Instance().GetConfigData().IS_AGE_RESTRICTED_USER = !isOfAge;
    DataManager::Instance().SaveConfigData();
}

void PrivacyManager::SavePrivacyConsentData() {
    CONFIG_DATA& config = DataManager::Instance().GetConfigData();
    // One refusal is enough: {true, false} gives no personalised ads and sets IS_DO_NOT_SELL. With
    // no answers added, the initial true allows them.
    config.IS_PERSONAL_AD = std::ranges::all_of(m_ListOfIsPersonalAd, std::identity());
    config.IS_DO_NOT_SELL = !config.IS_PERSONAL_AD;
    DataManager::Instance().SaveConfigData();
}
