#pragma once

#include "framework/Screen.h"

/// States the odds of every random box that the shop sells.
class UIViewChance : public Y8Layer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

private:
    Handle<Label> m_Label;

    DESCRIBE_COMPONENT(UIViewChance, Y8Layer, m_Label)
};
