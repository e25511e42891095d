/*
 * Declares a screen whose methods are split over three sources that share the members below. The
 * settings themselves live in CONFIG_DATA; the class holds widget handles, a copy of the personal
 * ad choice, and the products gathered while purchases are restored. Templates reach the handles
 * and touch handlers through the DESCRIBE_COMPONENT list, while the last two members are plain
 * working state and are not in it.
 */
#pragma once

#include "engine/widgets/Slider.h"
#include "framework/Screen.h"
#include "framework/ui/UIButtonStatus.h"
#include "player/NetworkManager.h"

/// The settings: a page for sound, language, support and the account, and one for privacy. It edits CONFIG_DATA in
/// place and saves it on closing; only push and consent are saved at once.
class UIConfig : public Y8Layer {
public:
    using kNOTIFY = ConfigNotify;

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// A listener for IAPManager::OnRestore: it collects the products, and grants them together at the end.
    void OnRestore(bool isEnd, const std::string& pid, const std::string& transactionId);

private:
    void OnTouchDefault() { OpenPage(false); }
    void OnTouchPrivacy() { OpenPage(true); }
    // Exactly one of the two page roots is left active, as both are set from the same flag.
    void OpenPage(bool isPrivacy) const;
    void OnChangeBGMVolume();
    void OnChangeEffectVolume();
    void OnTouchVibrateOnOff(bool isEnable);
    void OnTouchPushOnOff(bool isEnable);
    // Reads PUSH rather than the tapped toggle, so it serves both the first drawing and the return
    // to the stored state after a refusal.
    void UpdatePush() const;
    void OnTouchLanguage();
    void OnTouchContact();
    void OnTouchFAQ();
    void OnTouchIvroGiftButton();
    void OnTouchIvroCheckUpdateButton();
    void OnTouchCheat();

    // UIConfigPrivacy.cpp
    void OnTouchPersonalAd();
    void OnTouchPersonalAdInfo();
    // The player's way to change the choice: it updates the member, redraws, saves and sends the
    // consent.
    void SetPersonalAd(bool isPersonalAd);
    // With isInit true it only draws; with false it also saves the choice and applies the consent.
    void UpdatePersonalAd(bool isInit);
    void OnTouchDoNotSell();
    void OnTouchToS();
    void OnTouchPrivacyPolicy();

    // UIConfigAccount.cpp
    void OnTouchSignOut();
    void OnTouchDropAccount();
    void OnTouchReset();
    // Shared by dropping the account and resetting the story, which differ only in the question
    // and in the action run on agreement.
    void CloseAndAskToErase(int questionId, const Action& erase) const;
    void OnTouchRestoreKoreanAccount();
    void OnTouchRestorePurchase();

    Handle<Slider> m_SliderBGM;
    Handle<Slider> m_SliderEffect;
    // On and off are two separate toggles, here and for push; drawing the state switches on the
    // one that matches.
    Handle<Toggle> m_ToggleVibrateOn;
    Handle<Toggle> m_ToggleVibrateOff;
    Handle<Toggle> m_TogglePushOn;
    Handle<Toggle> m_TogglePushOff;
    // Kept opposite to m_RootOfPrivacy by OpenPage.
    Handle<SceneObject> m_RootOfDefault;
    Handle<SceneObject> m_RootOfPrivacy;
    Handle<Label> m_LabelOfPersonalAd;
    Handle<Sprite> m_SpriteOfPersonalAd;
    Handle<SceneObject> m_RootOfPersonalAdInfo;
    // Gates both OnTouchReset and OnTouchDropAccount, through CloseAndAskToErase.
    Handle<UIButtonStatus> m_ButtonStatusOfReset;
    Handle<UIButtonStatus> m_ButtonStatusOfRestoreAccount;
    Handle<UIButtonStatus> m_ButtonStatusOfSignOut;
    // Initialization activates this and the update button, so a template may leave them hidden.
    Handle<SceneObject> ivro_GiftButton;
    Handle<SceneObject> ivro_CheckUpdateButton;
    Handle<Label> ivro_CheckUpdateLabel;
    /// Only the template shows, hides or fills these.
    OptionalHandle<Label> m_LabelOfPushState;
    OptionalHandle<SceneObject> m_RootOfCheat;
    OptionalHandle<SceneObject> m_RootOfPrivacyAOS;
    OptionalHandle<SceneObject> m_RootOfPrivacyIOS;
    OptionalHandle<UIButtonStatus> m_ButtonStatusOfRestore;
    // Copied from IS_PERSONAL_AD when the screen opens, and written back whenever the player
    // changes it.
    bool m_IsPersonalAd = false;
    // Grows over several OnRestore calls and is emptied when the last one sends it. Its length
    // also spaces out the receipt times.
    NetworkManager::RestoreList m_RestoreNode;

    // A new handle or touch handler has to be added here as well as declared, or templates cannot
    // bind to it.
    DESCRIBE_COMPONENT(UIConfig, Y8Layer, m_SliderBGM, m_SliderEffect, m_ToggleVibrateOn, m_ToggleVibrateOff,
                       m_TogglePushOn, m_TogglePushOff, m_RootOfDefault, m_RootOfPrivacy, m_LabelOfPersonalAd,
                       m_SpriteOfPersonalAd, m_RootOfPersonalAdInfo, m_ButtonStatusOfReset,
                       m_ButtonStatusOfRestoreAccount, m_ButtonStatusOfSignOut, ivro_GiftButton, ivro_CheckUpdateButton,
                       ivro_CheckUpdateLabel, m_LabelOfPushState, m_RootOfCheat, m_RootOfPrivacyAOS, m_RootOfPrivacyIOS,
                       m_ButtonStatusOfRestore, OnTouchDefault, OnTouchPrivacy, OnChangeBGMVolume, OnChangeEffectVolume,
                       OnTouchVibrateOnOff, OnTouchPushOnOff, OnTouchLanguage, OnTouchContact, OnTouchFAQ,
                       OnTouchIvroGiftButton, OnTouchIvroCheckUpdateButton, OnTouchCheat, OnTouchPersonalAd,
                       OnTouchPersonalAdInfo, OnTouchDoNotSell, OnTouchToS, OnTouchPrivacyPolicy, OnTouchSignOut,
                       OnTouchDropAccount, OnTouchReset, OnTouchRestoreKoreanAccount, OnTouchRestorePurchase)
};
