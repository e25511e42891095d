#pragma once

#include "framework/Screen.h"
#include "player/tables/DMRows.h"

/// Explains the chats on the first visit, step by step, and then starts the practice conversation.
class UIDMTutorial : public Y8Layer {
public:
    void Initialization() override;

    void OnTouchScreen();
    void OnTouchEvent() { Advance(); }

private:
    void Advance();
    /// Closes when the steps have run out.
    void ShowStep();
    void ShowArrow(const ArrowData& arrow) const;
    void Close();

    Handle<SceneObject> m_RootOfScript;
    Handle<Label> m_LabelOfScript;
    Handle<TextureView> m_TextureOfIllust;
    Handle<SceneObject> m_RootOfArrow;
    Handle<SceneObject> m_RootOfEvent;
    std::vector<DMTutorialData> m_ListOfStep;
    std::size_t m_Index = 0;
    bool m_IsClosing = false;
    std::int64_t m_LastAdvanceFrame = -1;

    DESCRIBE_COMPONENT(UIDMTutorial, Y8Layer, m_RootOfScript, m_LabelOfScript, m_TextureOfIllust, m_RootOfArrow,
                       m_RootOfEvent, OnTouchScreen, OnTouchEvent)
};
