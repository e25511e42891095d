#pragma once

#include "framework/Screen.h"
#include "player/tables/RowParts.h"

/// What the tutorials of the chats and of the cards share: each step has a text, a picture and an arrow, and a tap
/// leads on unless the step waits for its button.
class UIStepTutorial : public Y8Layer {
public:
    void OnTouchScreen();

protected:
    UIStepTutorial() = default;

    /// Goes on to the next step, or closes.
    virtual void UpdateIndex() = 0;

    /// Takes a row of either tutorial's table.
    void ShowStep(const auto& step) const {
        m_RootOfBtnEvent->SetActive(step.EVENT);
        ShowScript(step.SCRIPT);
        ShowIllust(step.ILLUST);
        ShowArrow(step.ARROW);
    }

private:
    void ShowScript(int textId) const;
    void ShowIllust(const std::string& name) const;
    void ShowArrow(const ArrowData& arrow) const;

    Handle<SceneObject> m_RootOfScript;
    Handle<Label> m_LabelOfScript;
    Handle<TextureView> m_TextureOfImage;
    /// It points up until it is turned.
    Handle<SceneObject> m_RootOfArrow;
    Handle<SceneObject> m_RootOfBtnEvent;

    DESCRIBE_COMPONENT(UIStepTutorial, Y8Layer, m_RootOfScript, m_LabelOfScript, m_TextureOfImage, m_RootOfArrow,
                       m_RootOfBtnEvent, OnTouchScreen)
};
