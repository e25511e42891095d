/*
 * Collects an age and an advertising choice, and hands the outcome to PrivacyManager when the
 * player continues. The label holds the age: UpdateAge writes it, and UpdateBtnContinue reads it
 * back into m_Age, on which both the look of the button and OnTouchContinue depend.
 */
#include "settings/privacy/UIPrivacyPopup.h"

#include "services/privacy/PrivacyManager.h"
#include "settings/privacy/PolicyPages.h"
#include "settings/privacy/UIAgePopup.h"

namespace {

constexpr int kLocalTextChooseAge = 800059;
constexpr int kAgeOfConsent = 16;

} // namespace

void UIPrivacyPopup::Initialization() {
    Y8Layer::Initialization();
    m_RootOfCheckPersonalAd->SetActive(false);
    UpdateBtnContinue();
}

int UIPrivacyPopup::GetAge() const {
    // Text that is no number counts as 0, and 0 or less as no age, so a placeholder in the label
    // keeps the popup waiting.
    const int age = ParseInt(m_LabelOfAge->Text()).value_or(0);
    return age > 0 ? age : Constants::kNONE;
}

void UIPrivacyPopup::UpdateAge(int age) {
    m_LabelOfAge->SetText(std::to_string(age));
    UpdateBtnContinue();
}

void UIPrivacyPopup::UpdateBtnContinue() {
    m_Age = GetAge();
    const bool isReady = m_Age != Constants::kNONE;
    m_SpriteOfBtnContinue->SetSpriteName(isReady ? "BTN_1_1" : "BTN_1_2");
    m_RootOfReadyCaption->SetActive(isReady);
    m_RootOfWaitingCaption->SetActive(!isReady);
}

void UIPrivacyPopup::OnTouchAge() {
    PlayConfirmSound();
    if (auto* popup = GameManager::Instance().PushAndGet<UIAgePopup>())
        popup->UpdateUI(Guarded([this](int age) { UpdateAge(age); }), m_Age);
}

void UIPrivacyPopup::OnTouchPersonalAd() {
    PlayConfirmSound();
    m_IsPersonalAd = !m_IsPersonalAd;
    m_RootOfCheckPersonalAd->SetActive(m_IsPersonalAd);
}

void UIPrivacyPopup::OnTouchPrivacyPolicy() {
    PlayConfirmSound();
    OpenPrivacyPage();
}

void UIPrivacyPopup::OnTouchContinue() {
    PlayConfirmSound();
    if (m_Age == Constants::kNONE) {
        ShowToast(LocalText(kLocalTextChooseAge));
        return;
    }
    // With the box ticked, an age of 15 sends false to both calls and an age of 16 sends true to
    // both.
    const bool isOfAge = m_Age >= kAgeOfConsent;
    PrivacyManager::Instance().AddPersonalAd(m_IsPersonalAd && isOfAge);
    PrivacyManager::Instance().ConfirmAgeConsent(isOfAge);
    GameManager::Instance().Pop<UIPrivacyPopup>();
}
