/*
 * Lets the player pick a language and applies it by restarting the game. A tap only records the
 * choice and sets the confirm button's status; nothing changes until OnTouchComfirm, which moves
 * the push subscription and sets the language before the restart.
 */
#include "settings/UILanguage.h"

#include "player/DataManager.h"
#include "services/account/FirebaseManager.h"
#include "services/ads/AppLovinManager.h"

void UILanguage::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;

    const LocalizationSettings& languages = LocalizationSettings::Instance();
    m_ChoiceLanguage = languages.GetCurrentLanguage();
    for (const LocalizationData& listed : languages.GetLanguageList()) {
        // A listed language without a child of that name in the grid is passed over.
        if (SceneObject* button = m_GridOfLanguage->Object().Find(EnumName(listed.m_Language))) {
            button->SetActive(true);
            button->GetComponent<Toggle>()->SetOn(listed.m_Language == m_ChoiceLanguage);
        }
    }
    m_GridOfLanguage->Reposition();
    // The choice starts as the current language, so there is nothing to confirm yet.
    m_ButtonStatusOfConfirm->SetStatus(false);
}

void UILanguage::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Pop<UILanguage>();
}

void UILanguage::Choose(SystemLanguage language) {
    PlayConfirmSound();
    m_ChoiceLanguage = language;
    m_ButtonStatusOfConfirm->SetStatus(!LocalizationSettings::Instance().IsCurrentLanguage(language));
}

void UILanguage::OnTouchComfirm() {
    PlayCancelSound();
    const LocalizationSettings& languages = LocalizationSettings::Instance();
    if (languages.IsCurrentLanguage(m_ChoiceLanguage))
        return;

    // Leaves the pushes of the old language, and takes up those of the new one.
    FirebaseManager::Instance().SetPushable(false);
    languages.SetLanguage(m_ChoiceLanguage);
    // A player who has push turned off stays without it in the new language.
    FirebaseManager::Instance().SetPushable(DataManager::Instance().GetConfigData().PUSH);
    AppLovinManager::Instance().HideBanner();
    RestartGame();
}
