#pragma once

#include "framework/Screen.h"

/// A full-screen illustration that fades in over the stage, or the item that a choice is about.
class UIAnimationEffect : public Y8Layer {
public:
    using kNOTIFY = AnimationEffectNotify;

    void Initialization() override;
    void DisposeObject() override {}
    void Hide() override;
    void Notify(const Notification& notification) override;

    /// Reports to the story player once the illustration stands, which is at once for the one already shown.
    void UpdateUI(const std::string& name);
    void UpdateUI(int itemCode);

private:
    static constexpr float kFADE_IN_TIME = 1;

    void Update() override;
    void EndFade();

    Handle<TextureView> m_Texture;
    Handle<SceneObject> m_RootOfItem;
    Handle<Sprite> m_SpriteOfItem;

    bool m_bFadeEffect = false;
    /// Seconds left.
    float m_fFadeTime = 0;
    std::string m_sPrevTextureName;

    DESCRIBE_COMPONENT(UIAnimationEffect, Y8Layer, m_Texture, m_RootOfItem, m_SpriteOfItem)
};
