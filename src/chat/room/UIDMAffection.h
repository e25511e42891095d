#pragma once

#include "engine/widgets/Slider.h"
#include "framework/Screen.h"

/// Shows for a moment how close a character has grown, and pops itself.
class UIDMAffection : public Y8Layer {
public:
    static constexpr float kTIME = 1;

    void UpdateUI(int charCode);

private:
    Handle<ProgressBar> m_Slider;
    Handle<Sprite> m_SpriteOfCharacter;

    DESCRIBE_COMPONENT(UIDMAffection, Y8Layer, m_Slider, m_SpriteOfCharacter)
};
