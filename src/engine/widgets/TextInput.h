#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/TouchBox.h"

namespace Engine {

/// One line of text that the player types, with an input method if need be. A tap gives it the keyboard.
class TextInput : public TouchBox {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);

    bool HasFocus() const;
    void Focus();

    void OnClick() override { Focus(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show() const;

    Handle<Label> m_Label;
    OptionalHandle<SceneObject> m_Placeholder;
    OptionalHandle<SceneObject> m_Caret;
    int m_MaxLength = 64;
    bool m_FocusWhenShown = true;
    /// The Enter key.
    Handler m_OnSubmit;
    std::string m_Text;

    DESCRIBE_COMPONENT(TextInput, TouchBox, m_Label, m_Placeholder, m_Caret, m_MaxLength, m_FocusWhenShown, m_OnSubmit)
};

} // namespace Engine
