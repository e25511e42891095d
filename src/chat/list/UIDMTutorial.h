#pragma once

#include "chat/UIStepTutorial.h"
#include "player/tables/DMRows.h"

/// Explains the chats on the first visit, step by step, and then starts the practice conversation.
class UIDMTutorial : public UIStepTutorial {
public:
    void Initialization() override;

    void OnTouchEvent() { UpdateIndex(); }

private:
    void UpdateIndex() override;
    /// Closes when the steps have run out.
    void UpdateTutorial();
    void Close();

    std::vector<DMTutorialData> m_ListOfStep;
    std::size_t m_Index = 0;
    bool m_IsClosing = false;
    std::int64_t m_LastAdvanceFrame = -1;

    DESCRIBE_COMPONENT(UIDMTutorial, UIStepTutorial, OnTouchEvent)
};
