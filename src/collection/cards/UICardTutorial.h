#pragma once

#include "chat/UIStepTutorial.h"
#include "player/tables/CardRows.h"

/// Explains the cards over the list, a step for each tap, and hands out the first ones.
class UICardTutorial : public UIStepTutorial {
public:
    void Initialization() override;
    void DisposeObject() override;

    void OnTouchEvent();

private:
    /// Null after the last step.
    const CardTutorialData* GetCurrentTutorial() const;
    void UpdateTutorial();
    void UpdateIndex() override;
    static void FinishTutorial() { GameManager::Instance().Pop<UICardTutorial>(); }

    std::vector<CardTutorialData> m_ListOfTutorialData;
    int m_Index = 0;

    DESCRIBE_COMPONENT(UICardTutorial, UIStepTutorial, OnTouchEvent)
};
