#pragma once

#include "engine/animation/Particles.h"
#include "framework/Screen.h"

/// Shows a character's affection rising, and closes itself when its hearts have faded.
class UIPreferenceDegreeEffect : public Y8Layer {
public:
    void DisposeObject() override;
    void Initialization() override;

    /// The gain is already counted: in the save, or in `unsaved`, the tally of the episode being played.
    /// Character 0 stands for all five, and gets the hearts without a face or a gauge.
    void UpdateUI(int charCode, int addValue, Action callback, int unsaved = 0);

private:
    void Update() override;
    float EmissionRate(int addValue) const;

    /// For gains of 20, 15, 7 and 1.
    std::vector<int> kEMISSION_RATE_OVER_TIME;
    Handle<SceneObject> m_RootOfCharacter;
    Handle<Sprite> m_SpriteOfFace;
    Handle<Sprite> m_SpriteOfGauge;
    Handle<Particles> m_Particle;
    Action m_Callback;
    float m_fRemainEffectTime = 0;
    float m_fDefaulFillAmount = 0;
    float m_fTargetFillAmount = 0;

    DESCRIBE_COMPONENT(UIPreferenceDegreeEffect, Y8Layer, kEMISSION_RATE_OVER_TIME, m_RootOfCharacter, m_SpriteOfFace,
                       m_SpriteOfGauge, m_Particle)
};
