#pragma once

#include "framework/Screen.h"

/// Takes the id of an account whose save is to replace this one.
class UIRestoreAccount : public Y8Layer {
public:
    void Initialization() override;
    void OnEscapeEvent() override;

private:
    void OnTouchRestore(const std::string& id);
    static bool IsValied(std::string_view id);

    DESCRIBE_COMPONENT(UIRestoreAccount, Y8Layer, OnTouchRestore)
};
