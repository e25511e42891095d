#pragma once

#include "framework/Screen.h"

/// Asks the player's name. It closes only once a name has been accepted.
class UIInputNickName : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override;

    void OnTouchConfirm(std::string_view input);
    /// Letters and digits of any script, and nothing else.
    static bool IsValied(std::string_view nick);
    void CheckBlockedWords(const std::string& nick);

    DESCRIBE_COMPONENT(UIInputNickName, Y8Layer, OnTouchConfirm)
};
