#pragma once

#include "framework/Screen.h"

/// Asks for the player's age and for consent to personalised advertising. Only an answer closes it.
class UIPrivacyPopup : public Y8Layer {
public:
    void Initialization() override;

    /// The age that is shown, or kNONE.
    int GetAge() const;
    void UpdateAge(int age);

private:
    void UpdateBtnContinue();
    void OnTouchAge();
    void OnTouchPersonalAd();
    void OnTouchTermOfService() { OnTouchPrivacyPolicy(); }
    void OnTouchPrivacyPolicy();
    void OnTouchContinue();

    Handle<Label> m_LabelOfAge;
    Handle<SceneObject> m_RootOfCheckPersonalAd;
    Handle<Sprite> m_SpriteOfBtnContinue;
    /// Its dark and its light caption, for the gold and the blue button.
    Handle<SceneObject> m_RootOfReadyCaption;
    Handle<SceneObject> m_RootOfWaitingCaption;
    bool m_IsPersonalAd = false;
    int m_Age = Constants::kNONE;

    DESCRIBE_COMPONENT(UIPrivacyPopup, Y8Layer, m_LabelOfAge, m_RootOfCheckPersonalAd, m_SpriteOfBtnContinue,
                       m_RootOfReadyCaption, m_RootOfWaitingCaption, OnTouchAge, OnTouchPersonalAd,
                       OnTouchTermOfService, OnTouchPrivacyPolicy, OnTouchContinue)
};
