// The privacy page of the settings.

#include "player/DataManager.h"
#include "services/privacy/PrivacyManager.h"
#include "settings/UIConfig.h"
#include "settings/privacy/PolicyPages.h"

namespace {

constexpr int kTextPersonalAdOff = 800052;
constexpr int kTextPersonalAdOn = 800053;
constexpr int kTextAskToOpenCcpaPage = 800058;
constexpr int kTextAskForPersonalAd = 800061;
// The distance from the centre to either side: the knob sits at x = 30 or x = -30, 60 apart.
constexpr float kKnobTravel = 30;

} // namespace

void UIConfig::OnTouchPersonalAd() {
    PlayConfirmSound();
    // Turning personal ads off takes effect at once, while turning them on needs the player's
    // agreement first.
    if (m_IsPersonalAd)
        SetPersonalAd(false);
    else
        Ask(BundleText(kTextAskForPersonalAd), Guarded([this] { SetPersonalAd(true); }));
}

void UIConfig::OnTouchPersonalAdInfo() {
    PlayConfirmSound();
    // Each tap flips the info box, going by its own active flag and not by whether its parents are
    // shown.
    m_RootOfPersonalAdInfo->SetActive(!m_RootOfPersonalAdInfo->IsActiveSelf());
}

void UIConfig::SetPersonalAd(bool isPersonalAd) {
    m_IsPersonalAd = isPersonalAd;
    UpdatePersonalAd(false);
}

void UIConfig::UpdatePersonalAd(bool isInit) {
    SceneObject& knob = m_SpriteOfPersonalAd->Object();
    // Only x changes; y is read back so the knob keeps the height the template gave it.
    knob.SetPosition({m_IsPersonalAd ? kKnobTravel : -kKnobTravel, knob.Position().y});
    m_SpriteOfPersonalAd->SetSpriteName(m_IsPersonalAd ? "SETTING_icon3" : "SETTING_icon5");
    m_LabelOfPersonalAd->SetText(BundleText(m_IsPersonalAd ? kTextPersonalAdOn : kTextPersonalAdOff));
    if (isInit)
        return;

    DataManager& data = DataManager::Instance();
    data.GetConfigData().IS_PERSONAL_AD = m_IsPersonalAd;
    // The two flags are kept as opposites, so one switch answers both questions.
    data.GetConfigData().IS_DO_NOT_SELL = !m_IsPersonalAd;
    data.SaveConfigData();
    // Takes no arguments, so the flags are written and saved before it is called.
    PrivacyManager::Instance().SetPrivacyConsent();
}

void UIConfig::OnTouchDoNotSell() {
    PlayConfirmSound();
    Ask(BundleText(kTextAskToOpenCcpaPage), OpenCcpaPage);
}

void UIConfig::OnTouchToS() {
    OpenPrivacyPage();
}

void UIConfig::OnTouchPrivacyPolicy() {
    OpenPrivacyPage();
}
