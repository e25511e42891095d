#pragma once

#include "framework/Screen.h"

/// Fades to black and back, calls back at the darkest moment, and pops itself.
class UIFade : public Y8Layer {
public:
    static constexpr float kDURING = 1.5F;

    void DisposeObject() override {}
    void Initialization() override;

    void SetCallback(Action callback) { m_Callback = std::move(callback); }

private:
    void Update() override;

    Handle<Widget> m_SpriteBG;
    float m_RemainTime = kDURING;
    Action m_Callback;

    DESCRIBE_COMPONENT(UIFade, Y8Layer, m_SpriteBG)
};
