/*
 * Opens the privacy and CCPA web pages, choosing between the Korean page and the other one by the
 * language in use at the moment of the call.
 */
#include "settings/privacy/PolicyPages.h"

#include "framework/text/LocalizationSettings.h"
#include "framework/util/UtilManager.h"
#include "services/LinkSettings.h"

namespace {

bool IsKorean() {
    return LocalizationSettings::Instance().IsCurrentLanguage(SystemLanguage::Korean);
}

} // namespace

void OpenPrivacyPage() {
    UtilManager::OpenURL(LinkSettings::Instance().PrivacyPage(IsKorean()));
}

void OpenCcpaPage() {
    UtilManager::OpenURL(LinkSettings::Instance().CcpaPage(IsKorean()));
}
