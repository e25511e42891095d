#pragma once

#include "engine/animation/Animation.h"
#include "framework/Screen.h"

/// The player's figure in the hub, wearing what is equipped.
class UILobbyCharacter : public Y8Layer {
public:
    using kNOTIFY = LobbyCharacterNotify;

    void Initialization() override;
    void DisposeObject() override {}
    void Notify(const Notification& notification) override;

    void UpdateClothes() const;
    void UpdateAcc() const;
    /// Picks the time until the next blink.
    void UpdateEyeAnimationTime();

private:
    void Update() override;
    void OnBtnShared();

    float kEYE_ANIMATION_INTERVAL_MIN = 3;
    float kEYE_ANIMATION_INTERVAL_MAX = 10;
    Handle<Animation> m_AnimationOfEye;
    Handle<Sprite> m_SpriteOfClothes;
    Handle<Sprite> m_SpriteOfMainAcc;
    /// The part of an accessory that lies behind the head.
    Handle<Sprite> m_SpriteOfSubAcc;
    Handle<SceneObject> m_RootOfShared;
    float m_fEyeAnimationPlayTime = 0;

    DESCRIBE_COMPONENT(UILobbyCharacter, Y8Layer, kEYE_ANIMATION_INTERVAL_MIN, kEYE_ANIMATION_INTERVAL_MAX,
                       m_AnimationOfEye, m_SpriteOfClothes, m_SpriteOfMainAcc, m_SpriteOfSubAcc, m_RootOfShared,
                       OnBtnShared)
};
