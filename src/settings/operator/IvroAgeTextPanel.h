#pragma once

#include "framework/Screen.h"

/// The operator's age notice. Its text is the template's.
class IvroAgeTextPanel : public Y8Layer {
public:
    IvroAgeTextPanel() { EscapeEvent = true; }

    void OnEscapeEvent() override {
        PlayCancelSound();
        GameManager::Instance().Pop<IvroAgeTextPanel>();
    }

    DESCRIBE_COMPONENT(IvroAgeTextPanel, Y8Layer)
};
