#pragma once

#include "framework/Screen.h"

/// The prompt over the map, typed out a letter at a time.
class UIMonologue : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override {}
    void UpdateUI(std::string_view text);

private:
    void Update() override;
    void ShowTyped() const;

    /// Seconds for each letter.
    float kTYPING_DELAY = 0.25F;
    Handle<Label> m_LabelTalk;
    float m_fTypingTime = 0;
    /// Letters and whole tags.
    std::vector<std::string> m_arrStringChar;
    std::size_t m_nTypingPos = 0;

    DESCRIBE_COMPONENT(UIMonologue, Y8Layer, kTYPING_DELAY, m_LabelTalk)
};
