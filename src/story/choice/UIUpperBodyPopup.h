#pragma once

#include "framework/Screen.h"
#include "framework/util/SecondTicker.h"

/// A keeper, from the waist up, with an offer: an item that the player has run out of, or a request for a review.
/// The item can also be had for a video, but that button is never shown.
class UIUpperBodyPopup : public Y8Layer {
public:
    using kNOTIFY = UpperBodyPopupNotify;
    enum class kTYPE { UseItem, Review };

    void Initialization() override;
    void DisposeObject() override {}
    void Hide() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override;

    /// For anyone who is not a keeper, one of the keepers stands in.
    void UpdateUI(int textCode, int charCode) const;
    void UpdateObtainItem(int itemCode);
    void UpdateReviewState();
    /// Counts down to the next video that may be watched.
    void UpdateRemainAdDelay();

    void OnBtnConfirm();
    void OnBtnShowAds();

private:
    void Update() override;
    void SetType(kTYPE type, int confirmText, int cancelText);
    void ShowRemainAdDelay();
    void ObtainAdReward();

    Handle<SceneObject> m_TransOfCharacter;
    Handle<Sprite> m_SpriteOfBody;
    Handle<Sprite> m_SpriteOfFace;
    Handle<SceneObject> m_RootOfAdButton;
    Handle<Label> m_LabelOfMessage;
    Handle<Label> m_LabelOfAd;
    Handle<Label> m_LabelOfConfirm;
    Handle<Label> m_LabelOfCancel;

    kTYPE m_Type = kTYPE::UseItem;
    int m_nObtainItemCode = 0;
    /// Whole seconds, and the part of the next one that has passed.
    int m_RemainAdDelay = 0;
    SecondTicker m_Tick;

    DESCRIBE_COMPONENT(UIUpperBodyPopup, Y8Layer, m_TransOfCharacter, m_SpriteOfBody, m_SpriteOfFace, m_RootOfAdButton,
                       m_LabelOfMessage, m_LabelOfAd, m_LabelOfConfirm, m_LabelOfCancel, OnBtnConfirm, OnBtnShowAds)
};
