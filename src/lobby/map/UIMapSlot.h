#pragma once

#include "engine/animation/Particles.h"
#include "framework/Screen.h"
#include "framework/ui/RenderQueueController.h"

/// A keeper on the map, with an affection gauge that sparkles when it is full.
class UIMapSlot : public Y8Object {
public:
    void DisposeObject() override {}
    int GetCharCode() const { return m_CharCode; }
    void UpdateUI(float fraction) const;
    void UpdateParticleRenderQueue() const;

private:
    void OnBtnSpinOff() const;
    /// Borrows the story's stage to ask whether to spend the patrol or night watch with this keeper.
    void Invite() const;

    int m_CharCode = 0;
    Handle<Sprite> m_SpriteGauge;
    Handle<Particles> m_Particle;
    Handle<RenderQueueController> m_RenderQueueController;

    DESCRIBE_COMPONENT(UIMapSlot, Y8Object, m_CharCode, m_SpriteGauge, m_Particle, m_RenderQueueController,
                       OnBtnSpinOff)
};
