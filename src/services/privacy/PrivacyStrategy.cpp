/*
 * Puts the consent steps of PrivacyManager in order for each platform and passes the outcome to
 * Tapjoy. Both checks start with CheckConsentInfo, go on only from its callback, and have
 * SaveAndFinish as their last step.
 */
#include "services/privacy/PrivacyStrategy.h"

#include "player/DataManager.h"
#include "services/ads/TapjoyManager.h"
#include "services/privacy/PrivacyManager.h"

namespace Quillmoth {
namespace {

void SaveAndFinish(const Action& callback) {
    PrivacyManager::Instance().SavePrivacyConsentData();
    Invoke(callback);
}

void PassConsentToOfferwall() {
    DataManager& data = DataManager::Instance();
    const CONFIG_DATA& config = data.GetConfigData();
    if (data.GetGameData().IS_DO_NOT_SELL)
        TapjoyManager::Instance().SetPrivacyPolicy(false, false);
    else
        TapjoyManager::Instance().SetPrivacyPolicy(config.IS_PERSONAL_AD, config.IS_AGE_RESTRICTED_USER);
}

} // namespace

void PrivacyAndroid::CheckPrivacyPolicy(const Action& callback) {
    PrivacyManager::Instance().CheckConsentInfo([callback] {
        // The age has to be set before the caller is told that the check is over.
        PrivacyManager::Instance().ConfirmAgeConsent(true);
        SaveAndFinish(callback);
    });
}

void PrivacyAndroid::SetPrivacyConsent() {
    PassConsentToOfferwall();
}

void PrivacyIOS::CheckPrivacyPolicy(const Action& callback) {
    // The chain is built from its end: tracking leads to the popup, and the popup to the save.
    // Each link holds a copy of the next, because an answer may come after this function has
    // returned.
    const Action finish = [callback] { SaveAndFinish(callback); };
    const Action showPopup = [finish] { PrivacyManager::Instance().CheckPrivacyPopup(finish); };
    PrivacyManager::Instance().CheckConsentInfo(
        [showPopup] { PrivacyManager::Instance().CheckAppTracking(showPopup); });
}

void PrivacyIOS::SetPrivacyConsent() {
    PassConsentToOfferwall();
}

} // namespace Quillmoth
